// The desktop program: start-up, the message loop, and the settings written at exit.
#include "app/shell/GuardedApplication.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/Translations.h"

int main(int argc, char** argv) {
    ll::app::CGuardedApplication qapp(argc, argv);
    ll::app::InstallQtTranslations(qapp);
    ll::app::CLinksLedgerApp app;
    if (!app.InitInstance(QApplication::arguments().mid(1))) return 1;
    int code = QApplication::exec();
    app.ExitInstance();
    return code;
}
