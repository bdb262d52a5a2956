// The common face of the selection dialog's condition pages: each shows its part of the kept
// condition and writes it back.
#pragma once

#include "core/selection/SelectCondition.h"

#include <QWidget>

namespace ll::app {

class CSelectPage : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
    virtual void Load(const CSelectCondition& condition) = 0;
    virtual void Store(CSelectCondition& condition) const = 0;
    // The field that takes the focus when the page is shown.
    virtual QWidget* FirstField() const = 0;

    // A label's text without its mnemonic, for accessible names: "今年(&T)" -> "今年".
    static QString PlainText(const QString& text);
};

} // namespace ll::app
