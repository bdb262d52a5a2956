#include "app/shell/SjisGuard.h"

#include "app/shell/Messages.h"
#include "app/shell/QtText.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QValidator>

#include <memory>

namespace ll::app {

namespace {

// Calls f(character, start) for each character (a surrogate pair is one) of text.
template <class F> void ForEachCharacter(const QString& text, F&& f) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype len =
            (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2
                                                                                               : 1;
        f(text.mid(i, len), i);
        i += len;
    }
}

// What a refusal leaves: the text without the refused characters, the cursor moved back by
// those before it, and the first refused character.
struct CStripped {
    QString text;
    int cursor = 0;
    std::optional<QString> refused;
};

CStripped Strip(const QString& text, int cursor) {
    CStripped s;
    s.cursor = cursor;
    if (ToSjis(text)) {
        s.text = text;
        return s;
    }
    ForEachCharacter(text, [&](const QString& ch, qsizetype at) {
        if (ToSjis(ch)) {
            s.text += ch;
            return;
        }
        if (!s.refused) s.refused = ch;
        if (at < cursor) s.cursor -= static_cast<int>(std::min<qsizetype>(ch.size(), cursor - at));
    });
    return s;
}

void ShowRefusal(QWidget* field, const QString& character) {
    // A list open over the field closes first, so the message is the window the user sees.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    CMessages::Warning(field, NonSjisMessage(character));
}

// The line edit's guard: takes the refused characters out of every change before the field
// takes it, and keeps the first one for the message shown once the change is through.
class CSjisValidator : public QValidator {
  public:
    CSjisValidator(QValidator* inner, QObject* parent) : QValidator(parent), inner_(inner) {}

    State validate(QString& input, int& pos) const override {
        CStripped s = Strip(input, pos);
        if (s.refused) {
            input = s.text;
            pos = s.cursor;
            if (!refused_) refused_ = s.refused;
        }
        if (inner_) return inner_->validate(input, pos);
        return Acceptable;
    }

    void fixup(QString& input) const override {
        if (inner_) inner_->fixup(input);
    }

    std::optional<QString> TakeRefused() {
        std::optional<QString> r;
        r.swap(refused_);
        return r;
    }

  private:
    QPointer<QValidator> inner_;
    mutable std::optional<QString> refused_;
};

} // namespace

std::optional<QString> FirstNonSjisCharacter(const QString& text) {
    if (ToSjis(text)) return std::nullopt;
    return Strip(text, 0).refused.value_or(text.left(1));
}

QString WithoutNonSjis(const QString& text) {
    return Strip(text, 0).text;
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
    auto* guard = new CSjisValidator(const_cast<QValidator*>(edit->validator()), edit);
    edit->setValidator(guard);
    auto report = [edit, guard] {
        if (const auto refused = guard->TakeRefused()) ShowRefusal(edit, *refused);
    };
    QObject::connect(edit, &QLineEdit::textEdited, edit, report);
    // The field's own validator may refuse the rest of the change: still say why.
    QObject::connect(edit, &QLineEdit::inputRejected, edit, report);
    // Text the program sets is not the user's: nothing is reported for it (a user's edit has
    // been reported by now, textEdited coming before textChanged).
    QObject::connect(edit, &QLineEdit::textChanged, edit, [guard] { guard->TakeRefused(); });
}

void GuardSjis(QPlainTextEdit* edit) {
    if (!edit) return;
    auto restoring = std::make_shared<bool>(false);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, restoring] {
        if (*restoring) return;
        const QString text = edit->toPlainText();
        CStripped s = Strip(text, edit->textCursor().position());
        if (!s.refused) return;
        *restoring = true;
        edit->setPlainText(s.text);
        QTextCursor c = edit->textCursor();
        c.setPosition(std::clamp(s.cursor, 0, static_cast<int>(s.text.size())));
        edit->setTextCursor(c);
        *restoring = false;
        ShowRefusal(edit, *s.refused);
    });
}

void GuardSjis(QComboBox* combo) {
    if (combo && combo->isEditable()) GuardSjis(combo->lineEdit());
}

std::string FieldSjis(const QString& text) {
    if (auto bytes = ToSjis(text)) return *std::move(bytes);
    return ToSjis(WithoutNonSjis(text)).value_or(std::string());
}

} // namespace ll::app
