/*
 * Keeps one replaceable handler in a function-local static. When the handler is set, it receives
 * each written file instead of the text viewer.
 */
#include "app/handicap/OpenWritten.h"

#include "app/shell/TextViewer.h"

namespace ll::app {

namespace {
COpenWrittenHandler& Handler() {
    static COpenWrittenHandler handler;
    return handler;
}
} // namespace

void OpenWrittenFile(QWidget* parent, CLinksLedgerApp& app, const QString& path) {
    if (Handler())
        Handler()(parent, app, path);
    else
        ShowTextFile(parent, app, path);
}

COpenWrittenHandler SetOpenWrittenHandler(COpenWrittenHandler handler) {
    // Setting an empty handler brings back the viewer.
    COpenWrittenHandler old = std::move(Handler());
    Handler() = std::move(handler);
    return old;
}

} // namespace ll::app
