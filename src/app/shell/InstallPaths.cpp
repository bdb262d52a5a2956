/*
 * Finds the installation prefix from where the running program lies, and looks for the help page
 * beside the program first, then in the installed data folder, returning the first that exists.
 */
#include "app/shell/InstallPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ll::app {

QString InstallPrefix() {
    QDir dir(QCoreApplication::applicationDirPath());
    // A program in /usr/local/bin gives /usr/local; a program in any other folder gives the
    // configured prefix.
    if (dir.dirName() == QStringLiteral("bin") && dir.cdUp()) return dir.absolutePath();
    return QStringLiteral(LL_INSTALL_PREFIX);
}

QString HelpFilePath() {
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString candidates[] = {
        appDir + QStringLiteral("/Help/index.htm"),
        InstallPrefix() + QStringLiteral("/" LL_INSTALL_DATADIR "/linksledger/Help/index.htm"),
    };
    for (const auto& c : candidates)
        if (QFileInfo(c).isFile()) return QDir::cleanPath(c);
    return {};
}

} // namespace ll::app
