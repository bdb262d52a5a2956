// The text page of the selection dialog: the text searched for and its four folding options.
#pragma once

#include "app/selection/SelectPage.h"

class QCheckBox;
class QLineEdit;

namespace ll::app {

class CSelectString : public CSelectPage {
    Q_OBJECT
  public:
    explicit CSelectString(QWidget* parent = nullptr);

    void Load(const CSelectCondition& condition) override;
    void Store(CSelectCondition& condition) const override;
    QWidget* FirstField() const override;

  private:
    QLineEdit* text_;
    QCheckBox* foldCase_;
    QCheckBox* foldWidth_;
    QCheckBox* foldKana_;
    QCheckBox* ignoreBlanks_;
};

} // namespace ll::app
