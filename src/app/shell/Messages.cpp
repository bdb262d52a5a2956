/*
 * Shows the application's message boxes with its own title, icon and Japanese button texts, and
 * turns the clicked button into an EMsgAnswer. A handler installed through SetHandler takes the
 * place of the box, so Show returns whatever that handler answers. SetHandler returns the previous
 * handler so the caller can put it back. The handler lives in one function-local static that every
 * caller shares.
 */
#include "app/shell/Messages.h"

#include <QMessageBox>
#include <QPushButton>

namespace ll::app {
namespace {

// Created on first use and empty until SetHandler stores a handler.
CMessages::Handler& CurrentHandler() {
    static CMessages::Handler handler;
    return handler;
}

} // namespace

EMsgAnswer CMessages::Show(QWidget* parent, EMsgIcon icon, const QString& text,
                           EMsgButtons buttons) {
    // A non-empty handler answers instead of the box, and no dialog appears.
    if (const auto& h = CurrentHandler()) return h(icon, text, buttons);

    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("LinksLedger"));
    box.setText(text);
    switch (icon) {
    case EMsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case EMsgIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case EMsgIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case EMsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case EMsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    switch (buttons) {
    case EMsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case EMsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case EMsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case EMsgButtons::OverwriteSaveAsCancel:
        // Nothing is overwritten by a hasty Enter.
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Cancel);
        break;
    }
    // Only the buttons of the chosen set are relabelled, because button() returns null for the
    // rest.
    if (auto* b = box.button(QMessageBox::Ok)) b->setText(QStringLiteral("OK"));
    if (auto* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("はい(&Y)"));
    if (auto* b = box.button(QMessageBox::No)) b->setText(QStringLiteral("いいえ(&N)"));
    if (auto* b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("キャンセル"));
    // Yes now means overwrite and No means save as, so callers read the answers Yes and No as
    // those choices.
    if (buttons == EMsgButtons::OverwriteSaveAsCancel) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("上書き(&O)"));
        box.button(QMessageBox::No)->setText(QStringLiteral("名前を付けて保存(&A)..."));
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return EMsgAnswer::Ok;
    case QMessageBox::Yes:
        return EMsgAnswer::Yes;
    case QMessageBox::No:
        return EMsgAnswer::No;
    // Any other result, such as closing the box, counts as Ok for an Ok box, No for YesNo and
    // Cancel otherwise.
    default:
        if (buttons == EMsgButtons::Ok) return EMsgAnswer::Ok;
        return buttons == EMsgButtons::YesNo ? EMsgAnswer::No : EMsgAnswer::Cancel;
    }
}

CMessages::Handler CMessages::SetHandler(Handler handler) {
    // The old handler is moved out before the new one is stored, so it is returned whole.
    Handler old = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return old;
}

} // namespace ll::app
