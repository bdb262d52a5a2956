/*
 * Implements the one-line text dialog. The field is guarded against characters CP932 cannot hold,
 * and accept checks the text again before closing. Ask wraps construction and a modal run in one
 * call.
 */
#include "app/shell/EditString.h"

#include "app/shell/DialogButtons.h"
#include "app/shell/MainFrame.h"
#include "app/shell/SjisGuard.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ll::app {
namespace {

// Scans the top-level widgets for the main frame; with none, for example when the dialog is made
// before the frame exists, the input method is simply not switched.
CMainFrame* FindMainFrame() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<CMainFrame*>(w)) return frame;
    return nullptr;
}

} // namespace

CEditString::CEditString(QWidget* parent, const QString& caption, const QString& prompt,
                         const QString& value)
    : QDialog(parent) {
    setObjectName(QStringLiteral("EditString"));
    setWindowTitle(caption.isEmpty() ? QStringLiteral("文字入力") : caption);

    prompt_ = new QLabel(prompt, this);
    prompt_->setObjectName(QStringLiteral("prompt"));
    prompt_->setWordWrap(true);
    field_ = new QLineEdit(value, this);
    field_->setObjectName(QStringLiteral("text"));
    field_->setAccessibleName(prompt.isEmpty() ? windowTitle() : prompt);
    field_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 30);
    prompt_->setBuddy(field_);
    // Refuses characters CP932 cannot hold as they are typed; accept still checks the whole text,
    // since a preset value can hold such characters too.
    GuardSjis(field_);
    // Names are typed in Japanese: the input method goes on with the field's focus.
    if (CMainFrame* frame = FindMainFrame()) frame->ImeOn(field_);

    // Only the box is kept, because MakeOkCancel has already wired its buttons to accept and
    // reject.
    QDialogButtonBox* buttons = MakeOkCancel(this).box;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(field_);
    layout->addWidget(buttons);
    // The whole preset value is selected, so typing replaces it at once.
    field_->selectAll();
    field_->setFocus();
}

QString CEditString::Text() const {
    return field_->text();
}

// Also runs for Enter through the default OK button. On a failed check the dialog stays open with
// the text unchanged and the focus back in the field.
void CEditString::accept() {
    if (!CheckSjis(this, field_->text())) {
        field_->setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::accept();
}

// The dialog lives on the stack for this modal run only, so the text is read before it is
// destroyed.
std::optional<QString> CEditString::Ask(QWidget* parent, const QString& caption,
                                        const QString& prompt, const QString& value) {
    CEditString dlg(parent, caption, prompt, value);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.Text();
}

} // namespace ll::app
