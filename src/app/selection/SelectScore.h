// The score page of the selection dialog: the 70s, 80s, 90s, 100 and over, or a typed range.
#pragma once

#include "app/selection/SelectPage.h"

class QButtonGroup;
class QRadioButton;
class QSpinBox;

namespace ll::app {

class CSelectScore : public CSelectPage {
    Q_OBJECT
  public:
    explicit CSelectScore(QWidget* parent = nullptr);

    void Load(const CSelectCondition& condition) override;
    void Store(CSelectCondition& condition) const override;
    QWidget* FirstField() const override;

  private:
    QButtonGroup* choices_;
    QRadioButton* radios_[5];
    QSpinBox* from_;
    QSpinBox* to_;
    int updating_ = 0;
};

} // namespace ll::app
