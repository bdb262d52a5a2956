#include "app/handicap/OpenWritten.h"

#include "app/shell/LinksLedgerApp.h"
#include "app/shell/QtText.h"

#include <QDir>
#include <QFileInfo>

namespace ll::app {

namespace {
COpenWrittenHandler& Handler() {
    static COpenWrittenHandler handler;
    return handler;
}
} // namespace

QString HandicapOutputPath(const CLinksLedgerApp& app, const QString& fileName) {
    if (QDir::isAbsolutePath(fileName)) return QDir::cleanPath(fileName);
    const QString dataFile = FromNativePath(app.Doc().PathName());
    const QString folder =
        dataFile.isEmpty() ? app.Environment().documents : QFileInfo(dataFile).absolutePath();
    return QDir::cleanPath(QDir(folder).absoluteFilePath(fileName));
}

void OpenWrittenFile(QWidget* parent, CLinksLedgerApp& app, const QString& path) {
    if (Handler()) Handler()(parent, app, path);
}

COpenWrittenHandler SetOpenWrittenHandler(COpenWrittenHandler handler) {
    COpenWrittenHandler old = std::move(Handler());
    Handler() = std::move(handler);
    return old;
}

} // namespace ll::app
