// Recorders that stand in for message boxes, file dialogs and the desktop shell while a test
// drives the real windows.
#pragma once

#include "app/shell/DesktopShell.h"
#include "app/shell/FileChooser.h"
#include "app/shell/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QUrl>

#include <deque>
#include <optional>

namespace ll::app::test {

struct CShownMessage {
    EMsgIcon icon;
    QString text;
    EMsgButtons buttons;
};

// Collects every message; answers questions from a queue (No, or Cancel where offered, when
// the queue is empty).
class CMessageRecorder {
  public:
    CMessageRecorder() {
        old_ = CMessages::SetHandler([this](EMsgIcon icon, const QString& text, EMsgButtons b) {
            shown.push_back({icon, text, b});
            if (b == EMsgButtons::Ok) return EMsgAnswer::Ok;
            if (answers.empty())
                return b == EMsgButtons::YesNo ? EMsgAnswer::No : EMsgAnswer::Cancel;
            EMsgAnswer a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    ~CMessageRecorder() { CMessages::SetHandler(std::move(old_)); }
    CMessageRecorder(const CMessageRecorder&) = delete;
    CMessageRecorder& operator=(const CMessageRecorder&) = delete;

    QStringList Texts() const {
        QStringList out;
        for (const auto& m : shown)
            out << m.text;
        return out;
    }
    void Clear() { shown.clear(); }

    QList<CShownMessage> shown;
    std::deque<EMsgAnswer> answers;

  private:
    CMessages::Handler old_;
};

// Answers file dialogs from a queue (cancel when empty) and keeps the requests.
class CFileAnswerer {
  public:
    CFileAnswerer() {
        old_ = CFileChooser::SetHandler([this](const CFileRequest& r) -> std::optional<QString> {
            requests.push_back(r);
            if (r.fileType && !fileTypes.empty()) {
                *r.fileType = fileTypes.front();
                fileTypes.pop_front();
            }
            if (answers.empty()) return std::nullopt;
            const bool chosen = answers.front().has_value();
            const QString path = chosen ? *answers.front() : QString();
            answers.pop_front();
            if (!chosen) return std::nullopt;
            return path;
        });
    }
    ~CFileAnswerer() { CFileChooser::SetHandler(std::move(old_)); }
    CFileAnswerer(const CFileAnswerer&) = delete;
    CFileAnswerer& operator=(const CFileAnswerer&) = delete;

    QList<CFileRequest> requests;
    std::deque<std::optional<QString>> answers;
    std::deque<int> fileTypes; // the file type chosen, for requests that ask for it

  private:
    CFileChooser::Handler old_;
};

// Keeps what would have been opened with the desktop shell.
class CShellRecorder {
  public:
    CShellRecorder() {
        old_ = CDesktopShell::SetHandler([this](const QUrl& u) {
            opened.push_back(u);
            return true;
        });
    }
    ~CShellRecorder() { CDesktopShell::SetHandler(std::move(old_)); }
    CShellRecorder(const CShellRecorder&) = delete;
    CShellRecorder& operator=(const CShellRecorder&) = delete;

    QList<QUrl> opened;

  private:
    CDesktopShell::Handler old_;
};

// Types text into a widget as a user would: Latin-1 characters as key clicks, every other
// character (kana, kanji, full-width forms) as the committed text of the input method, the way
// Japanese text reaches a field. QTest::keyClicks alone takes only Latin-1.
inline void TypeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.unicode() < 0x80 && ch.unicode() >= 0x20) {
            QTest::keyClick(widget, ch.toLatin1());
            continue;
        }
        const qsizetype len = (ch.isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        QInputMethodEvent commit;
        commit.setCommitString(text.mid(i, len));
        QApplication::sendEvent(widget, &commit);
        i += len - 1;
    }
}

// The mnemonic keys (Alt+letter) of a window that more than one shown control answers to,
// one line each ("C: 修正(&C) / 閉じる(&C)"). Enabled or not: a key must not change its meaning
// when one of its controls is disabled.
inline QStringList MnemonicClashes(QWidget* window) {
    QMap<QChar, QStringList> keys;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            text = l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            text = g->title();
        const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        if (at >= 0) keys[text[at + 1].toUpper()] << text;
    }
    QStringList out;
    for (auto it = keys.begin(); it != keys.end(); ++it)
        if (it->size() > 1) out << QString(it.key()) + QStringLiteral(": ") + it->join(" / ");
    return out;
}

} // namespace ll::app::test
