/*
 * Wraps Qt's event delivery so that an exception escaping any event handler is caught, shown in an
 * error message and counted as an unhandled event.
 */
#include "app/shell/GuardedApplication.h"

#include "app/shell/Messages.h"

#include <exception>

namespace ll::app {

CGuardedApplication::CGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

QString UnexpectedErrorMessage(const QString& what) {
    return QStringLiteral("予期しないエラーのため、この操作を最後まで行えませんでした。\n(%1)")
        .arg(what);
}

bool CGuardedApplication::notify(QObject* receiver, QEvent* event) {
    QString what;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        // The exception's text is read in the local 8-bit encoding.
        what = QString::fromLocal8Bit(e.what());
    } catch (...) {
        what = QStringLiteral("unknown exception");
    }
    // The message is shown once the stack is unwound, and never from inside its own showing.
    static bool reporting = false;
    // The flag stops a nested report while one is showing; a failure inside the report is dropped.
    if (!reporting) {
        reporting = true;
        try {
            CMessages::Error(activeModalWidget() ? activeModalWidget() : activeWindow(),
                             UnexpectedErrorMessage(what));
        } catch (...) {
        }
        reporting = false;
    }
    // false tells Qt the event was not handled.
    return false;
}

} // namespace ll::app
