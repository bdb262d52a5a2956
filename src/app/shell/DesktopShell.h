// The desktop shell's "open": folders, text files, web pages, mail. One place, so tests can
// record what would have been opened instead of starting other programs, and so a failure is
// always reported.
#pragma once

#include <QUrl>

#include <functional>

class QWidget;

namespace ll::app {

class CDesktopShell {
  public:
    using Handler = std::function<bool(const QUrl&)>;

    // Opens the URL with the user's associated program. When that fails, a message names what
    // could not be opened (the folder, file, web page or mail address) and false is returned.
    static bool Open(const QUrl& url, QWidget* parent = nullptr);
    static bool OpenPath(const QString& path, QWidget* parent = nullptr) {
        return Open(QUrl::fromLocalFile(path), parent);
    }

    // The message shown when opening url failed.
    static QString FailureText(const QUrl& url);

    static Handler SetHandler(Handler handler);
};

} // namespace ll::app
