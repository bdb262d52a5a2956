#include "app/shell/FileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace ll::app {
namespace {

CFileChooser::Handler& CurrentHandler() {
    static CFileChooser::Handler handler;
    return handler;
}

} // namespace

QStringList CFileChooser::QtFilters(const QString& filter) {
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i];
        QString pattern = parts[i + 1];
        if (text.isEmpty()) break;
        pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt takes the patterns from the last parenthesis of the text.
        qsizetype open = text.lastIndexOf(QLatin1Char('('));
        if (open >= 0 && text.endsWith(QLatin1Char(')')))
            text = text.left(open) + QLatin1Char('(') + pattern + QLatin1Char(')');
        else
            text += QStringLiteral(" (") + pattern + QLatin1Char(')');
        out << text;
    }
    return out;
}

std::optional<QString> CFileChooser::Choose(QWidget* parent, const CFileRequest& request) {
    if (const auto& h = CurrentHandler()) return h(request);

    QFileDialog dlg(parent, request.caption);
    dlg.setNameFilters(QtFilters(request.filter));
    dlg.setDefaultSuffix(request.defaultSuffix);
    if (request.kind == CFileRequest::EKind::Open) {
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    } else {
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        if (!request.confirmOverwrite) dlg.setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (!request.initialPath.isEmpty()) {
        QFileInfo info(request.initialPath);
        if (info.isDir()) {
            dlg.setDirectory(request.initialPath);
        } else {
            dlg.setDirectory(info.absolutePath());
            dlg.selectFile(info.fileName());
        }
    }
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dlg.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return files.front();
}

CFileChooser::Handler CFileChooser::SetHandler(Handler handler) {
    Handler old = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return old;
}

} // namespace ll::app
