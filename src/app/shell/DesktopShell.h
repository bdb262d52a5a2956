// The desktop shell's "open": folders, the help page, web pages, mail. One place, so tests can
// record what would have been opened instead of starting other programs.
#pragma once

#include <QUrl>

#include <functional>

namespace ll::app {

class CDesktopShell {
  public:
    using Handler = std::function<bool(const QUrl&)>;

    // Opens the URL with the user's associated program; false when that failed.
    static bool Open(const QUrl& url);
    static bool OpenPath(const QString& path) { return Open(QUrl::fromLocalFile(path)); }

    static Handler SetHandler(Handler handler);
};

} // namespace ll::app
