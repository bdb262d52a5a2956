// The main window: menus, toolbar, status bar and the round list as its client. It routes every
// command, carries the document's file commands (new, open, save, save as, append) and keeps
// its placement in the settings.
#pragma once

#include "app/shell/DataFileGuard.h"
#include "core/import/Import.h"

#include <QMainWindow>

#include <functional>
#include <map>

class QLabel;
class QMenu;
class QToolBar;

namespace ll::app {

class CGolfView;
class CLinksLedgerApp;

class CMainFrame : public QMainWindow {
    Q_OBJECT
  public:
    explicit CMainFrame(CLinksLedgerApp& app);
    ~CMainFrame() override;

    CGolfView* View() const { return view_; }
    // The action of a command number (every command of the table has one, shown or not).
    QAction* Action(int id) const;
    // Makes a command available: its menu entry, toolbar button and accelerator appear and
    // run the handler. Commands without a handler stay out of the menus.
    void SetCommandHandler(int id, std::function<void()> handler);
    bool HasCommand(int id) const;
    // Runs a command as if chosen from the menu; false when it has no handler.
    bool RunCommand(int id);
    // The context menu of the round list (its entries are the main window's actions).
    QMenu* ContextMenu() const { return contextMenu_; }

    // ---- document ---------------------------------------------------------------------------
    // A new, empty document; its proposed name is "ScoreData.lld" in the Documents folder and
    // its first save asks where to save.
    void NewDocument();
    // Opens a data file as the document after the save question. A file that cannot be read
    // leaves the open document, its name and its modified flag exactly as they were.
    bool OpenDocumentFile(const QString& path);
    // The save question for a modified document; false when the user cancelled or a chosen
    // save failed.
    bool SaveModified();
    bool DoSave(const QString& path);
    bool DoSaveAs();
    // Title, modified mark and the recent-file entries after a document change.
    void DocumentChanged();
    QString DocumentTitle() const;
    bool IsUntitled() const { return untitled_; }
    // Opened while another running program had the file open: saving asks for another name.
    bool IsReadOnly() const { return readOnly_; }
    const CDataFileGuard& FileGuard() const { return guard_; }

    // ---- input method ------------------------------------------------------------------------
    // The entry dialogs call these when a field gets the focus: Japanese input on for names and
    // texts, off for numbers. With "ImeAuto" 0 they leave the field as it is.
    void ImeOn(QWidget* field);
    void ImeOff(QWidget* field);

    // ---- placement --------------------------------------------------------------------------
    // Position and size from the settings when the position lies on a screen.
    void RestorePlacement();
    void StorePlacement();
    // Placement and column widths into the settings.
    void StoreSessionState();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void InstallCommands();
    void UpdateCommandVisibility();
    void UpdateRecentFileMenu();
    void AddRecentFile(const QString& path);
    void OpenRecentFile(int index);

    // Commands.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnAppend();
    void OnAutoLoadFile();
    void OnFilePath();
    void OnFileSearch();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFileSavePdf();
    void OnFilePageSetup();
    void OnDelete();
    void OnCheck(bool on);
    void OnImport(EImportKind kind);
    void OnExportCsv();
    void OnHeaderCustom();
    void OnOptions();
    void OnHelp();
    void OnHomePage();
    void OnSupportMail();
    void OnAbout();
    // Undoes or redoes the step the history stands at.
    void UndoRedo(bool undo);
    // The undo and redo commands name the steps they would take.
    void UpdateUndoCommands();

    CLinksLedgerApp& app_;
    CGolfView* view_;
    QToolBar* toolBar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* contextMenu_ = nullptr;
    QAction* recentPlaceholder_ = nullptr;
    QAction* recentSeparator_ = nullptr;
    QList<QAction*> recentActions_;
    std::map<int, QAction*> actions_;
    std::map<int, std::function<void()>> handlers_;
    bool untitled_ = true;
    // The title of a document that has no file name yet ("無題" after an import); empty for
    // the proposed name of a new document.
    QString untitledName_;
    bool readOnly_ = false;
    CDataFileGuard guard_;
};

} // namespace ll::app
