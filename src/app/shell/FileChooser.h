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
    QString initialPath; // folder, or folder and proposed file name
    QString filter; // "LinksLedgerﾌｧｲﾙ(*.lld)|*.lld|すべてのﾌｧｲﾙ(*.*)|*.*||"
    QString defaultSuffix;        // without the dot: "lld"
    bool mustExist = false;       // Open: the chosen file must exist
    bool confirmOverwrite = true; // Save: ask before replacing a file
};

class CFileChooser {
  public:
    using Handler = std::function<std::optional<QString>(const CFileRequest&)>;

    // The chosen path, or std::nullopt when the user cancelled.
    static std::optional<QString> Choose(QWidget* parent, const CFileRequest& request);

    // Qt name filters of a "text|pattern|...||" filter: "LinksLedgerﾌｧｲﾙ(*.lld)" and so on,
    // with "*.*" shown and matched as "*".
    static QStringList QtFilters(const QString& filter);

    // Replaces the dialogs (an empty handler restores them); returns the previous one.
    static Handler SetHandler(Handler handler);
};

} // namespace ll::app
