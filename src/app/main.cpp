// The desktop program: start-up, the message loop, and the settings written at exit.
#include "app/shell/GuardedApplication.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/StopSignals.h"
#include "app/shell/Translations.h"

int main(int argc, char** argv) {
    ll::app::CGuardedApplication qapp(argc, argv);
    ll::app::InstallQtTranslations(qapp);
    ll::app::CLinksLedgerApp app;
    // Asked to stop (log-out without a session manager, kill, a closed terminal): the settings
    // are kept and the lock on the data file goes; there is no one left to answer a question.
    ll::app::CStopSignals stop([&app](int sig) {
        app.SaveSessionState();
        QApplication::exit(128 + sig);
    });
    if (!app.InitInstance(QApplication::arguments().mid(1))) return 1;
    int code = QApplication::exec();
    app.ExitInstance();
    return code;
}
