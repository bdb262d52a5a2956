// The application object of the process: Qt's QApplication with one rule added. An exception
// thrown while an event is handled never ends the program: it is caught where the event was
// delivered, reported as an error message, and the program goes on with the next event, so
// unsaved rounds are never lost to it.
#pragma once

#include <QApplication>

namespace ll::app {

class CGuardedApplication : public QApplication {
  public:
    CGuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The message shown for an exception caught in an event handler.
QString UnexpectedErrorMessage(const QString& what);

} // namespace ll::app
