#include "app/shell/DesktopShell.h"

#include <QDesktopServices>

namespace ll::app {
namespace {

CDesktopShell::Handler& CurrentHandler() {
    static CDesktopShell::Handler handler;
    return handler;
}

} // namespace

bool CDesktopShell::Open(const QUrl& url) {
    if (const auto& h = CurrentHandler()) return h(url);
    return QDesktopServices::openUrl(url);
}

CDesktopShell::Handler CDesktopShell::SetHandler(Handler handler) {
    Handler old = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return old;
}

} // namespace ll::app
