// Every open- and save-file dialog of the program goes through CFileChooser, so tests can
// answer them. Filters are given in the "text|pattern|text|pattern||" form the program's
// texts use and are turned into Qt's form here.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace ll::app {

struct CFileRequest {
    enum class EKind { Open, Save };
    EKind kind = EKind::Open;
    QString caption;
    // A folder, or a folder and a proposed file name. A path that does not exist counts as a
    // proposed file when its name has an extension ("ScoreData.lld"), else as a folder.
    QString initialPath;
    QString filter; // "LinksLedgerﾌｧｲﾙ(*.lld)|*.lld|すべてのﾌｧｲﾙ(*.*)|*.*||"
    QString defaultSuffix;        // without the dot: "lld"
    bool mustExist = false;       // Open: the chosen file must exist
    bool confirmOverwrite = true; // Save: ask before replacing a file
    // When set: the file type shown first (index into the filter's types) on the way in, the
    // file type the user chose on the way out.
    int* fileType = nullptr;
};

// Where a file dialog starts: an existing folder and the name put into its file-name field.
struct CFileStart {
    QString folder;
    QString fileName;
};

class CFileChooser {
  public:
    using Handler = std::function<std::optional<QString>(const CFileRequest&)>;

    // The chosen path, or std::nullopt when the user cancelled.
    static std::optional<QString> Choose(QWidget* parent, const CFileRequest& request);

    // Qt name filters of a "text|pattern|...||" filter: "LinksLedgerﾌｧｲﾙ(*.lld)" and so on,
    // with "*.*" shown and matched as "*".
    static QStringList QtFilters(const QString& filter);

    // The folder of the request's path when it exists, else documents when it exists, else
    // home; the file name only when the request proposes one.
    static CFileStart StartOf(const CFileRequest& request, const QString& documents,
                              const QString& home);

    // Replaces the dialogs (an empty handler restores them); returns the previous one.
    static Handler SetHandler(Handler handler);
};

} // namespace ll::app
