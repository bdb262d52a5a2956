/*
 * Routes every file dialog through one function. It turns the program's pipe-separated filters
 * into Qt name filters, works out a starting folder that exists, and shows a QFileDialog unless a
 * handler set with SetHandler answers in its place. The file-type index goes both in and out
 * through the request's pointer.
 */
#include "app/shell/FileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace ll::app {
namespace {

CFileChooser::Handler& CurrentHandler() {
    static CFileChooser::Handler handler;
    return handler;
}

} // namespace

// Reads the parts as text/pattern pairs. "A(*.lld)|*.lld|B(*.*)|*.*||" splits into six parts and
// gives "A(*.lld)" and "B(*)"; the pair at index 4 has empty text, which ends the loop, and a
// trailing text with no pattern is dropped by the i + 1 test.
QStringList CFileChooser::QtFilters(const QString& filter) {
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i];
        QString pattern = parts[i + 1];
        if (text.isEmpty()) break;
        // Qt matches "*.*" only against names that contain a dot, so it becomes "*"; semicolon
        // lists become the space-separated lists Qt expects.
        pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt takes the patterns from the last parenthesis of the text.
        qsizetype open = text.lastIndexOf(QLatin1Char('('));
        // The pattern in the text's last parenthesis is replaced by the converted one, so what is
        // shown matches what is matched; text with no parenthesis gets one appended.
        if (open >= 0 && text.endsWith(QLatin1Char(')')))
            text = text.left(open) + QLatin1Char('(') + pattern + QLatin1Char(')');
        else
            text += QStringLiteral(" (") + pattern + QLatin1Char(')');
        out << text;
    }
    return out;
}

// An existing path that is not a folder is taken as a file. For a missing path, a dot in the name
// decides: "/d/ScoreData.lld" proposes folder /d with that file name, while "/d/Scores" is taken
// as a folder.
CFileStart CFileChooser::StartOf(const CFileRequest& request, const QString& documents,
                                 const QString& home) {
    CFileStart start;
    QString folder;
    if (!request.initialPath.isEmpty()) {
        const QFileInfo info(request.initialPath);
        if (info.isDir()) {
            folder = info.absoluteFilePath();
        } else if (info.exists() || info.fileName().contains(QLatin1Char('.'))) {
            folder = info.absolutePath();
            start.fileName = info.fileName();
        } else {
            folder = info.absoluteFilePath(); // a folder that is gone
        }
    }
    // Candidates are tried in order and the first existing folder wins. A proposed file name is
    // kept even when its own folder is gone and documents or home is used instead.
    for (const QString& candidate : {folder, documents, home}) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir()) {
            start.folder = QDir::cleanPath(candidate);
            break;
        }
    }
    // The root path is the last resort, so the dialog never starts in an empty folder.
    if (start.folder.isEmpty()) start.folder = QDir::rootPath();
    return start;
}

std::optional<QString> CFileChooser::Choose(QWidget* parent, const CFileRequest& request) {
    // A set handler replaces the whole dialog, so fileType is left as the handler leaves it.
    if (const auto& h = CurrentHandler()) return h(request);

    QFileDialog dlg(parent, request.caption);
    const QStringList filters = QtFilters(request.filter);
    dlg.setNameFilters(filters);
    // Index 0 is not selected because Qt already shows the first filter; an index out of range is
    // ignored.
    if (request.fileType && *request.fileType > 0 && *request.fileType < filters.size())
        dlg.selectNameFilter(filters[*request.fileType]);
    dlg.setDefaultSuffix(request.defaultSuffix);
    if (request.kind == CFileRequest::EKind::Open) {
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    } else {
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        if (!request.confirmOverwrite) dlg.setOption(QFileDialog::DontConfirmOverwrite);
    }
    const CFileStart start =
        StartOf(request, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                QDir::homePath());
    dlg.setDirectory(start.folder);
    if (!start.fileName.isEmpty()) dlg.selectFile(start.fileName);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dlg.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    // indexOf gives -1 when the chosen filter is not found, which the max turns into 0.
    if (request.fileType)
        *request.fileType =
            std::max<int>(0, static_cast<int>(filters.indexOf(dlg.selectedNameFilter())));
    return files.front();
}

CFileChooser::Handler CFileChooser::SetHandler(Handler handler) {
    Handler old = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return old;
}

} // namespace ll::app
