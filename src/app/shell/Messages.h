// Every message box of the program goes through CMessages: icon, text and buttons in, the
// user's answer out. Tests install a handler that records the texts and answers questions, so
// no dialog ever blocks a test.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ll::app {

enum class EMsgIcon { Information, Warning, Error, Question, None };
// OverwriteSaveAsCancel: "上書き(&O)" answers Yes, "名前を付けて保存(&A)..." No.
enum class EMsgButtons { Ok, YesNo, YesNoCancel, OverwriteSaveAsCancel };
enum class EMsgAnswer { Ok, Yes, No, Cancel };

class CMessages {
  public:
    using Handler = std::function<EMsgAnswer(EMsgIcon, const QString& text, EMsgButtons)>;

    // Shows the message (caption "LinksLedger") and returns the button chosen. Closing the box
    // without a button counts as Cancel (No when there is no Cancel button, Ok for an OK box).
    static EMsgAnswer Show(QWidget* parent, EMsgIcon icon, const QString& text,
                           EMsgButtons buttons = EMsgButtons::Ok);

    static void Information(QWidget* parent, const QString& text) {
        Show(parent, EMsgIcon::Information, text);
    }
    static void Warning(QWidget* parent, const QString& text) {
        Show(parent, EMsgIcon::Warning, text);
    }
    static void Error(QWidget* parent, const QString& text) { Show(parent, EMsgIcon::Error, text); }
    // A Yes/No question; true only for Yes.
    static bool Ask(QWidget* parent, const QString& text) {
        return Show(parent, EMsgIcon::Question, text, EMsgButtons::YesNo) == EMsgAnswer::Yes;
    }

    // Replaces the message boxes (an empty handler restores them); returns the previous one.
    static Handler SetHandler(Handler handler);
};

} // namespace ll::app
