#include "app/shell/SjisGuard.h"

#include "app/shell/Messages.h"
#include "app/shell/QtText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

#include <memory>

namespace ll::app {

std::optional<QString> FirstNonSjisCharacter(const QString& text) {
    if (ToSjis(text)) return std::nullopt;
    // Walk by code point (a surrogate pair is one character).
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString ch = text.mid(i, len);
        if (!ToSjis(ch)) return ch;
        i += len;
    }
    return text.left(1);
}

QString NonSjisMessage(const QString& character) {
    return QStringLiteral("「%1」は記録できない文字です。\n"
                          "シフトJIS (CP932) で表せる文字を使ってください。")
        .arg(character);
}

bool CheckSjis(QWidget* parent, const QString& text) {
    if (const auto bad = FirstNonSjisCharacter(text)) {
        CMessages::Warning(parent, NonSjisMessage(*bad));
        return false;
    }
    return true;
}

void GuardSjis(QLineEdit* edit) {
    if (!edit) return;
    auto good = std::make_shared<QString>(edit->text());
    // Text set by the program is taken as it is; only what the user types is checked.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [good](const QString& text) {
        if (!FirstNonSjisCharacter(text)) *good = text;
    });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, good](const QString& text) {
        const auto bad = FirstNonSjisCharacter(text);
        if (!bad) return;
        const int cursor = std::min<int>(edit->cursorPosition(), static_cast<int>(good->size()));
        edit->setText(*good);
        edit->setCursorPosition(cursor);
        CMessages::Warning(edit, NonSjisMessage(*bad));
    });
}

void GuardSjis(QPlainTextEdit* edit) {
    if (!edit) return;
    auto good = std::make_shared<QString>(edit->toPlainText());
    auto restoring = std::make_shared<bool>(false);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, good, restoring] {
        if (*restoring) return;
        const QString text = edit->toPlainText();
        const auto bad = FirstNonSjisCharacter(text);
        if (!bad) {
            *good = text;
            return;
        }
        const int cursor =
            std::min<int>(edit->textCursor().position(), static_cast<int>(good->size()));
        *restoring = true;
        edit->setPlainText(*good);
        QTextCursor c = edit->textCursor();
        c.setPosition(cursor);
        edit->setTextCursor(c);
        *restoring = false;
        CMessages::Warning(edit, NonSjisMessage(*bad));
    });
}

void GuardSjis(QComboBox* combo) {
    if (combo && combo->isEditable()) GuardSjis(combo->lineEdit());
}

} // namespace ll::app
