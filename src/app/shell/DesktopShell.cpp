/*
 * Sends every request to open a path or URL either to a replaceable handler or to
 * QDesktopServices, and on failure shows an error naming the target. The handler lives in one
 * function-local static that SetHandler swaps out.
 */
#include "app/shell/DesktopShell.h"

#include "app/shell/Messages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace ll::app {
namespace {

// Built on first use and empty at first, so Open falls through to QDesktopServices until a handler
// is set.
CDesktopShell::Handler& CurrentHandler() {
    static CDesktopShell::Handler handler;
    return handler;
}

} // namespace

// Local files are shown with native separators and called a folder or a file after checking the
// disk. For mailto the URL's path is the address, and anything else is shown as a web page.
QString CDesktopShell::FailureText(const QUrl& url) {
    const QString scheme = url.scheme();
    if (url.isLocalFile()) {
        const QString path = QDir::toNativeSeparators(url.toLocalFile());
        const QString what = QFileInfo(url.toLocalFile()).isDir() ? QStringLiteral("フォルダ")
                                                                  : QStringLiteral("ファイル");
        return QStringLiteral("%1を開けませんでした。\n\n%2").arg(what, path);
    }
    if (scheme == QLatin1String("mailto"))
        return QStringLiteral("メールソフトを起動できませんでした。\n\n宛先: %1").arg(url.path());
    return QStringLiteral("Webページを開けませんでした。\n\n%1").arg(url.toDisplayString());
}

bool CDesktopShell::Open(const QUrl& url, QWidget* parent) {
    const auto& h = CurrentHandler();
    const bool ok = h ? h(url) : QDesktopServices::openUrl(url);
    // With no parent given, the message attaches to the active window, which may itself be null.
    if (!ok) CMessages::Error(parent ? parent : QApplication::activeWindow(), FailureText(url));
    return ok;
}

// Returns the previous handler so a caller can put it back afterwards.
CDesktopShell::Handler CDesktopShell::SetHandler(Handler handler) {
    Handler old = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return old;
}

} // namespace ll::app
