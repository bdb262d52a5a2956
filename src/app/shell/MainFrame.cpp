/*
 * The main window: it turns the command table into actions, menus, a toolbar and a status bar, and
 * sends every command through RunCommand, which reports any exception and then writes changed
 * settings. The handlers open, append, import, save and create documents, moving the document,
 * round list, undo history and file lock together. Any change to the list's contents runs inside
 * the view's ChangeList, and each undoable change runs between BeginEdit and Commit. Construction
 * order matters: actions must exist before menus and the toolbar look them up, and handlers decide
 * which actions are visible.
 */
#include "app/shell/MainFrame.h"

#include "app/analysis/AnalysisCommands.h"
#include "app/datafile/FilePath.h"
#include "app/datafile/FileSearchDlg.h"
#include "app/dictionaries/CourseCommands.h"
#include "app/dictionaries/MemberClubCommands.h"
#include "app/entry/EntryCommands.h"
#include "app/handicap/HandicapCommands.h"
#include "app/headtohead/HeadToHeadCommands.h"
#include "app/reports/ReportCommands.h"
#include "app/selection/SelectionCommands.h"
#include "app/shell/AboutDlg.h"
#include "app/shell/Commands.h"
#include "app/shell/DataFileGuard.h"
#include "app/shell/DesktopShell.h"
#include "app/shell/FileChooser.h"
#include "app/shell/GolfView.h"
#include "app/shell/HeaderCustom.h"
#include "app/shell/HelpWindow.h"
#include "app/shell/InstallPaths.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/ListPrint.h"
#include "app/shell/Messages.h"
#include "app/shell/Option.h"
#include "app/shell/PrinterDialogs.h"
#include "app/shell/Printing.h"
#include "app/shell/QtText.h"
#include "app/shell/RoundListModel.h"
#include "app/shell/WaitCursor.h"
#include "core/datafile/DataFile.h"
#include "core/import/Fgwin.h"
#include "core/import/Fgwin32.h"
#include "core/import/SBW.h"
#include "core/roundlist/CsvExport.h"
#include "core/roundlist/RoundListMessages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethod>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>
#include <QSessionManager>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <climits>
#include <exception>
#include <new>
#include <optional>

namespace ll::app {
namespace {

// Filters of the file dialogs.
const char* const kDocFilter = "LinksLedgerファイル (*.lld)|*.lld|すべてのファイル (*.*)|*.*||";
// The append and auto-load dialogs use their own filter texts with the same patterns as the
// document filter.
const char* const kAppendFilter = "LinksLedgerﾌｧｲﾙ(*.lld)|*.lld|すべてのﾌｧｲﾙ(*.*)|*.*||";
const char* const kAutoLoadFilter = "LinksLedger ﾌｧｲﾙ (*.lld)|*.lld|すべてのﾌｧｲﾙ(*.*)|*.*||";

// What a read that succeeded left out of the file, one warning per notice, naming the file.
void ShowLoadNotices(QWidget* parent, const CLoadResult& r, const QString& path) {
    // Called only after a read that succeeded. An empty notice list shows nothing, and each notice
    // gets its own warning box.
    for (const CLoadNotice& n : r.notices)
        CMessages::Warning(parent,
                           QString::fromStdString(LoadNoticeMessage(n, path.toStdString())));
}

// The status message, a blank line, then the full path, so that every file error names the file.
QString ErrorText(EFileStatus st, const QString& path) {
    return QString::fromUtf8(FileStatusMessage(st)) + QStringLiteral("\n\n") + path;
}

} // namespace

// The view is created with this window as its Qt parent, so it is destroyed along with the window.
CMainFrame::CMainFrame(CLinksLedgerApp& app) : app_(app), view_(new CGolfView(app, this)) {
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icons/linksledger.svg")));
    setCentralWidget(view_);
    setAcceptDrops(true);
    // Actions come first: the menus, the toolbar and the status bar all look their commands up
    // through Action(id).
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    // Handlers are installed before visibility is settled, so a command with no handler stays
    // hidden from menus and toolbar.
    InstallCommands();
    UpdateCommandVisibility();
    // Needs the recent-file actions created by CreateMenus.
    UpdateRecentFileMenu();

    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request position is in view coordinates and is mapped through the viewport to the
    // screen.
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { contextMenu_->exec(view_->viewport()->mapToGlobal(pos)); });
    // Goes through RunCommand so a failing correction is reported like any other command; without
    // a handler nothing happens.
    connect(view_, &CGolfView::correctRequested, this, [this] { RunCommand(cmd::kRoundCorrect); });
#ifndef QT_NO_SESSIONMANAGER
    // The desktop session ends (log-out, shut-down): settings are written, and unsaved changes
    // are offered for saving when the session lets us ask (cancelling stops the log-out).
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        // Settings are written first, so they are kept even if the session ends during the save
        // question.
        app_.SaveSessionState();
        if (app_.Doc().IsModified() && manager.allowsInteraction()) {
            // A "No" answer discards the changes and lets the session go on; Cancel, or a failed
            // or cancelled save, stops the log-out.
            const bool go = SaveModified();
            // The interaction is handed back before any cancel, whatever the answer was.
            manager.release();
            if (!go) manager.cancel();
        }
    });
#endif
    // Sets the title, the modified mark and the undo texts for the document the application
    // already holds.
    DocumentChanged();
}

CMainFrame::~CMainFrame() = default;

// ---- commands -------------------------------------------------------------------------------

void CMainFrame::CreateActions() {
    // One QAction per command, stored in actions_ under its id; object names "command<id>" let
    // code find them by name.
    for (const CCommandInfo& info : AllCommands()) {
        const int id = info.id;
        auto* a = new QAction(QString::fromUtf8(info.menuText), this);
        a->setObjectName(QStringLiteral("command%1").arg(id));
        a->setStatusTip(CommandPrompt(info));
        a->setToolTip(CommandToolTip(info));
        // Commands without a shortcut in the table get no key.
        if (info.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(info.shortcut)));
        // The other keys the desktops use for the same commands (the menu shows the first).
        if (id == cmd::kEditUndo)
            a->setShortcuts({a->shortcut(), QKeySequence(QStringLiteral("Alt+Backspace"))});
        if (id == cmd::kEditRedo)
            a->setShortcuts({a->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
        // Only commands with an icon in the table get one; the toolbar relies on these.
        if (info.icon) a->setIcon(QIcon(QString::fromLatin1(info.icon)));
        // Accelerators apply wherever the focus is in the main window (the list included).
        a->setShortcutContext(Qt::WindowShortcut);
        // The toolbar and status-bar toggles are the window's own (see CreateToolBar).
        if (id != cmd::kViewToolbar && id != cmd::kViewStatusBar)
            connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
        // The map is the only lookup used later by Action, the visibility update and the undo
        // texts.
        actions_[id] = a;
        // Adding the action to the window as well keeps its shortcut active even when it sits in
        // no visible menu.
        addAction(a);
    }
}

// Returns nullptr for an id that is not in the command table.
QAction* CMainFrame::Action(int id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

// A later call for the same id replaces the handler. Visibility is recomputed on every call, so
// commands installed by other modules show up as soon as they are registered.
void CMainFrame::SetCommandHandler(int id, std::function<void()> handler) {
    handlers_[id] = std::move(handler);
    UpdateCommandVisibility();
}

bool CMainFrame::HasCommand(int id) const {
    return handlers_.count(id) != 0;
}

// Returns false only when no handler is installed. A handler that threw still counts as run and
// returns true.
bool CMainFrame::RunCommand(int id) {
    auto it = handlers_.find(id);
    if (it == handlers_.end()) return false;
    // A command that fails on the way out (memory ran out, or any other exception) is reported;
    // the document stays open as it was, so the user can still save it.
    QString failure;
    // bad_alloc is caught before std::exception because it derives from it. Exceptions not derived
    // from std::exception pass through.
    try {
        it->second();
    } catch (const std::bad_alloc&) {
        failure = QStringLiteral("メモリが足りないため処理を中止しました。");
    } catch (const std::exception& e) {
        failure = QStringLiteral("処理を中止しました: ") + QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        // A command may have set several override cursors before it failed, so every one of them
        // is removed, not just the last.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        CMessages::Error(this, failure + QStringLiteral("\n開いているデータはそのままです。"));
    }
    // A command that changed a setting has it written at once.
    app_.WriteSettingsIfChanged();
    return true;
}

// These are the frame's own commands. The Install* calls at the end register the dictionary,
// selection, analysis, handicap, entry, head-to-head and report commands through
// SetCommandHandler.
void CMainFrame::InstallCommands() {
    SetCommandHandler(cmd::kFileNew, [this] { OnFileNew(); });
    SetCommandHandler(cmd::kFileOpen, [this] { OnFileOpen(); });
    SetCommandHandler(cmd::kAppend, [this] { OnAppend(); });
    SetCommandHandler(cmd::kFileSave, [this] { OnFileSave(); });
    SetCommandHandler(cmd::kFileSaveAs, [this] { DoSaveAs(); });
    SetCommandHandler(cmd::kFilePath, [this] { OnFilePath(); });
    SetCommandHandler(cmd::kFileSearch, [this] { OnFileSearch(); });
    SetCommandHandler(cmd::kAutoLoadFile, [this] { OnAutoLoadFile(); });
    SetCommandHandler(cmd::kFilePrint, [this] { OnFilePrint(); });
    SetCommandHandler(cmd::kFilePrintPreview, [this] { OnFilePrintPreview(); });
    SetCommandHandler(cmd::kFileSavePdf, [this] { OnFileSavePdf(); });
    SetCommandHandler(cmd::kFilePageSetup, [this] { OnFilePageSetup(); });
    // Exit goes through close(), so closeEvent's save question and lock release apply.
    SetCommandHandler(cmd::kAppExit, [this] { close(); });
    SetCommandHandler(cmd::kEditUndo, [this] { UndoRedo(true); });
    SetCommandHandler(cmd::kEditRedo, [this] { UndoRedo(false); });
    SetCommandHandler(cmd::kRoundDelete, [this] { OnDelete(); });
    SetCommandHandler(cmd::kSelectAll, [this] { view_->SelectAll(); });
    SetCommandHandler(cmd::kSelectInvert, [this] { view_->InvertSelection(); });
    SetCommandHandler(cmd::kSelectNone, [this] { view_->ClearSelection(); });
    SetCommandHandler(cmd::kCheckOff, [this] { OnCheck(false); });
    SetCommandHandler(cmd::kCheckOn, [this] { OnCheck(true); });
    SetCommandHandler(cmd::kImportSbw95, [this] { OnImport(EImportKind::Sbw95); });
    SetCommandHandler(cmd::kImportFgwin, [this] { OnImport(EImportKind::Fgwin); });
    SetCommandHandler(cmd::kImportFgwin32, [this] { OnImport(EImportKind::Fgwin32); });
    SetCommandHandler(cmd::kExportCsv, [this] { OnExportCsv(); });
    SetCommandHandler(cmd::kHeaderCustom, [this] { OnHeaderCustom(); });
    SetCommandHandler(cmd::kOptions, [this] { OnOptions(); });
    SetCommandHandler(cmd::kHelpIndex, [this] { OnHelp(); });
    // When the build leaves the URL or the mail address empty, the command gets no handler and so
    // is hidden.
    if (!QStringLiteral(LL_HOMEPAGE_URL).isEmpty())
        SetCommandHandler(cmd::kHomePage, [this] { OnHomePage(); });
    if (!QStringLiteral(LL_SUPPORT_MAIL).isEmpty())
        SetCommandHandler(cmd::kSupportMail, [this] { OnSupportMail(); });
    SetCommandHandler(cmd::kAppAbout, [this] { OnAbout(); });
    InstallCourseDictionaryCommands(*this, app_);
    InstallMemberClubCommands(*this, app_);
    InstallSelectionCommands(*this, app_);
    InstallAnalysisCommands(*this, app_);
    InstallHandicapCommands(*this, app_);
    InstallEntryCommands(*this, app_);
    InstallHeadToHeadCommands(*this, app_);
    InstallReportCommands(*this, app_);
}

void CMainFrame::CreateMenus() {
    // Every menu entry is a shared action from actions_, so enabling, text and visibility changes
    // show in every place the action appears.
    auto add = [this](QMenu* menu, int id) { menu->addAction(Action(id)); };

    fileMenu_ = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    QMenu* m = fileMenu_;
    for (int id : {cmd::kFileNew, cmd::kFileOpen, cmd::kAppend, cmd::kFileSave, cmd::kFileSaveAs})
        add(m, id);
    m->addSeparator();
    for (int id : {cmd::kFilePath, cmd::kFileSearch, cmd::kAutoLoadFile})
        add(m, id);
    m->addSeparator();
    QMenu* import = m->addMenu(QStringLiteral("インポート(&I)"));
    for (int id : {cmd::kImportSbw95, cmd::kImportFgwin, cmd::kImportFgwin32})
        add(import, id);
    QMenu* exportMenu = m->addMenu(QStringLiteral("エクスポート(&E)"));
    add(exportMenu, cmd::kExportCsv);
    m->addSeparator();
    for (int id : {cmd::kFilePrint, cmd::kFilePrintPreview, cmd::kFileSavePdf, cmd::kFilePageSetup})
        add(m, id);
    m->addSeparator();
    // A disabled entry that stands in while the recent list is empty; UpdateRecentFileMenu shows
    // it only then.
    recentPlaceholder_ = m->addAction(QStringLiteral("最近使ったファイル"));
    recentPlaceholder_->setEnabled(false);
    // The recent-file actions are not in actions_ and have no handler. The visibility update
    // leaves them alone, but it counts them when deciding whether the File menu has entries.
    for (int i = 0; i < kRecentFileCount; ++i) {
        auto* a = m->addAction(QString());
        a->setObjectName(QStringLiteral("command%1").arg(cmd::kFileMru1 + i));
        a->setStatusTip(QStringLiteral("このファイルを開きます"));
        connect(a, &QAction::triggered, this, [this, i] { OpenRecentFile(i); });
        recentActions_ << a;
    }
    // Kept as a member so the recent-file section stays bounded by this separator.
    recentSeparator_ = m->addSeparator();
    add(m, cmd::kAppExit);

    m = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    for (int id : {cmd::kEditUndo, cmd::kEditRedo})
        add(m, id);

    m = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    add(m, cmd::kHeaderCustom);
    // Commands such as the score color appear here but are installed by other modules; without a
    // handler they stay hidden.
    add(m, cmd::kScoreColor);
    m->addSeparator();
    add(m, cmd::kViewToolbar);
    add(m, cmd::kViewStatusBar);

    m = menuBar()->addMenu(QStringLiteral("データ(&D)"));
    for (int id : {cmd::kRoundAdd, cmd::kRoundCorrect, cmd::kRoundDelete})
        add(m, id);
    m->addSeparator();
    for (int id : {cmd::kCourseDict, cmd::kMemberDict, cmd::kClubDict})
        add(m, id);

    m = menuBar()->addMenu(QStringLiteral("選択(&S)"));
    add(m, cmd::kSelectCheck);
    m->addSeparator();
    for (int id : {cmd::kSelectAll, cmd::kSelectInvert, cmd::kSelectNone})
        add(m, id);
    m->addSeparator();
    for (int id : {cmd::kCheckOff, cmd::kCheckOn})
        add(m, id);

    m = menuBar()->addMenu(QStringLiteral("分析(&A)"));
    for (int id : {cmd::kAnalysis, cmd::kHeadToHead})
        add(m, id);
    m->addSeparator();
    for (int id : {cmd::kRoundSheet, cmd::kResultSheet})
        add(m, id);

    m = menuBar()->addMenu(QStringLiteral("オプション(&O)"));
    add(m, cmd::kOptions);
    m->addSeparator();
    QMenu* jga = m->addMenu(QStringLiteral("JGA ハンディキャップ(&J)"));
    for (int id : {cmd::kJgaUser, cmd::kJgaCalc})
        add(jga, id);
    QMenu* fgolf = m->addMenu(QStringLiteral("FGOLFハンディキャップ(&F)"));
    for (int id : {cmd::kFgolfUser, cmd::kFgolfDeclare})
        add(fgolf, id);
    QMenu* whs = m->addMenu(QStringLiteral("WHS ハンディキャップ(&W)"));
    add(whs, cmd::kWhsIndex);

    m = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    for (int id : {cmd::kHelpIndex, cmd::kHomePage, cmd::kSupportMail})
        add(m, id);
    m->addSeparator();
    add(m, cmd::kAppAbout);

    // The context menu reuses the same actions, so it follows their visibility and enabled state.
    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName(QStringLiteral("contextMenu"));
    for (int id : {cmd::kRoundAdd, cmd::kRoundCorrect, cmd::kRoundDelete})
        add(contextMenu_, id);
    contextMenu_->addSeparator();
    for (int id : {cmd::kSelectAll, cmd::kSelectInvert, cmd::kSelectNone})
        add(contextMenu_, id);
    contextMenu_->addSeparator();
    for (int id : {cmd::kCheckOff, cmd::kCheckOn})
        add(contextMenu_, id);
}

void CMainFrame::CreateToolBar() {
    toolBar_ = addToolBar(QStringLiteral("ツール バー"));
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setIconSize(QSize(24, 24));
    toolBar_->setMovable(false);
    // In kToolbarCommands an id of 0 marks a group separator; UpdateCommandVisibility decides
    // which separators show.
    for (int id : kToolbarCommands) {
        if (id == 0)
            toolBar_->addSeparator();
        else
            toolBar_->addAction(Action(id));
    }
    // The toolbar toggle has no handler; its checked state drives the toolbar directly.
    QAction* toggle = Action(cmd::kViewToolbar);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    connect(toggle, &QAction::toggled, toolBar_, &QToolBar::setVisible);
    // visibilityChanged also fires when the whole window is hidden or minimized. Following it then
    // would uncheck the toggle, and the toolbar would stay hidden when the window returned.
    connect(toolBar_, &QToolBar::visibilityChanged, toggle, [this, toggle](bool) {
        // Hiding the whole window also hides the toolbar; only follow the toolbar's own state.
        if (isVisible()) toggle->setChecked(toolBar_->isVisible());
    });
}

// "Ready" stretches over the free width; the counts sit in the permanent area on the right.
void CMainFrame::CreateStatusBar() {
    auto* ready = new QLabel(QStringLiteral("レディ"), statusBar());
    ready->setObjectName(QStringLiteral("idleMessage"));
    statusBar()->addWidget(ready, 1);
    // The number of lines and of checked lines, kept up to date with every change of the list.
    auto* counts = new QLabel(statusBar());
    counts->setObjectName(QStringLiteral("countField"));
    statusBar()->addPermanentWidget(counts);
    // Reads the counts straight from the round list each time, so it is correct after any kind of
    // model change.
    const auto update = [this, counts] {
        counts->setText(QStringLiteral("全 %1 件　チェック %2 件")
                            .arg(app_.List().Size())
                            .arg(app_.List().CheckedCount()));
    };
    // The label is the connection's context, so the connections go away with it. Each signal that
    // can change the line or check counts triggers a refresh.
    QAbstractItemModel* model = view_->Model();
    connect(model, &QAbstractItemModel::modelReset, counts, update);
    connect(model, &QAbstractItemModel::layoutChanged, counts, update);
    connect(model, &QAbstractItemModel::dataChanged, counts, update);
    connect(model, &QAbstractItemModel::rowsInserted, counts, update);
    connect(model, &QAbstractItemModel::rowsRemoved, counts, update);
    // Filled once now, since the model may already hold lines.
    update();
    // Unlike the toolbar, the status bar is hidden only through this toggle, so no reverse
    // connection is made.
    QAction* toggle = Action(cmd::kViewStatusBar);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    connect(toggle, &QAction::toggled, statusBar(), &QStatusBar::setVisible);
}

// An action is visible exactly when it has a handler, except the two view toggles, which the
// window handles itself.
void CMainFrame::UpdateCommandVisibility() {
    for (auto& [id, a] : actions_) {
        if (id == cmd::kViewToolbar || id == cmd::kViewStatusBar) continue;
        a->setVisible(handlers_.count(id) != 0);
    }
    // A menu or submenu without a visible entry disappears with its commands.
    std::function<bool(QMenu*)> update = [&](QMenu* menu) {
        bool any = false;
        for (QAction* a : menu->actions()) {
            if (QMenu* sub = a->menu()) {
                a->setVisible(update(sub));
            }
            if (!a->isSeparator() && a->isVisible()) any = true;
        }
        return any;
    };
    // Top-level menus are hidden the same way when they have no visible entry.
    for (QAction* top : menuBar()->actions())
        if (QMenu* menu = top->menu()) top->setVisible(update(menu));
    // Skipped while there is no toolbar; later calls from SetCommandHandler cover it.
    if (toolBar_) {
        // Separators only between two groups that both show a button.
        bool before = false;
        QAction* pending = nullptr;
        for (QAction* a : toolBar_->actions()) {
            if (a->isSeparator()) {
                a->setVisible(false);
                // A second separator in a row with no visible button between them does not replace
                // the pending one, because `before` is already false.
                if (before) pending = a;
                before = false;
                continue;
            }
            if (!a->isVisible()) continue;
            if (pending) pending->setVisible(true);
            pending = nullptr;
            before = true;
        }
    }
}

// ---- document -------------------------------------------------------------------------------

QString CMainFrame::DocumentTitle() const {
    // A name set for an imported document takes precedence over the file name taken from the
    // document's path.
    if (!untitledName_.isEmpty()) return untitledName_;
    return QFileInfo(FromNativePath(app_.Doc().PathName())).fileName();
}

// Qt replaces "[*]" with the modified mark according to setWindowModified, so the title and the
// mark stay consistent.
void CMainFrame::DocumentChanged() {
    setWindowTitle(DocumentTitle() + (readOnly_ ? QStringLiteral(" (読み取り専用)") : QString()) +
                   QStringLiteral("[*] - LinksLedger"));
    setWindowModified(app_.Doc().IsModified());
    UpdateUndoCommands();
}

// When a step is available and has a name, the entry and tooltip read "<command>: <step name>";
// otherwise they show the plain command text, disabled when nothing can be undone or redone.
void CMainFrame::UpdateUndoCommands() {
    const CUndoHistory& h = app_.History();
    const auto update = [this](int id, bool can, const std::string& name) {
        QAction* a = Action(id);
        const CCommandInfo* info = FindCommand(id);
        // An undo or redo command missing from the table or the actions is skipped.
        if (!a || !info) return;
        const QString menu = QString::fromUtf8(info->menuText);
        const QString tip = CommandToolTip(*info);
        const QString what = QString::fromUtf8(name.c_str());
        a->setEnabled(can);
        a->setText(can && !what.isEmpty() ? menu + QStringLiteral(": ") + what : menu);
        a->setToolTip(can && !what.isEmpty() ? tip + QStringLiteral(": ") + what : tip);
    };
    update(cmd::kEditUndo, h.CanUndo(), h.UndoName());
    update(cmd::kEditRedo, h.CanRedo(), h.RedoName());
}

void CMainFrame::UndoRedo(bool undo) {
    CUndoHistory& h = app_.History();
    if (undo ? !h.CanUndo() : !h.CanRedo()) return;
    // The document is treated as differing from its file before the step touches it, so a step
    // that stops halfway cannot leave it marked as saved.
    app_.NoteUntrackedChange();
    // The name is read before the step runs, because undoing or redoing moves the history and the
    // name would then belong to another step.
    const QString name = QString::fromUtf8((undo ? h.UndoName() : h.RedoName()).c_str());
    std::exception_ptr failure;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The exception is captured inside so ChangeList finishes normally and the wait cursor is
    // restored before the failure is handled.
    view_->ChangeList([&] {
        try {
            CDocTarget target = app_.Target();
            if (undo)
                h.Undo(target);
            else
                h.Redo(target);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    QApplication::restoreOverrideCursor();
    if (failure) {
        // A step that could not finish leaves a state no other step fits: start afresh.
        h.Clear();
        h.ForgetClean();
        app_.SyncModified();
        // Handed on to RunCommand, which reports it and keeps the document open.
        std::rethrow_exception(failure);
    }
    app_.SyncModified();
    view_->ShowFirstSelected();
    // The confirmation disappears after five seconds.
    statusBar()->showMessage(
        (undo ? QStringLiteral("元に戻しました: ") : QStringLiteral("やり直しました: ")) + name,
        5000);
}

// Called only after the caller has dealt with unsaved changes; it discards the current contents
// without asking.
void CMainFrame::NewDocument() {
    CGolfDoc& doc = app_.Doc();
    view_->ChangeList([&] {
        doc.Reset(true);
        app_.List().Clear();
    });
    // The new document is untitled, but this default path in Documents serves as the starting name
    // for Save As.
    doc.SetPathName(NativePath(app_.Environment().documents + QStringLiteral("/ScoreData.lld")));
    untitled_ = true;
    untitledName_.clear();
    readOnly_ = false;
    // The previous file's lock is released and its on-disk baseline forgotten, so a later save
    // does not compare against the old file.
    guard_.Release();
    guard_.Forget();
    app_.History().Clear();
    app_.SyncModified();
}

// Returns false when the user keeps unsaved changes, refuses read-only opening, or the read fails.
// In each of these cases the open document is unchanged.
bool CMainFrame::OpenDocumentFile(const QString& path) {
    if (!SaveModified()) return false;
    CGolfDoc& doc = app_.Doc();
    // Read into a fresh document that carries over the user data a file may lack; the open
    // document changes only when the whole file was read.
    CGolfDoc loaded;
    loaded.Reset(false);
    loaded.jga = doc.jga;
    loaded.fgolf = doc.fgolf;
    // The absolute path is the key for every lock comparison and for the recent list.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Another running program that has the file open holds its lock: it may write it at any
    // time, so this one only reads it.
    CDataFileGuard::CAttempt lock;
    bool readOnly = false;
    // Reopening the file whose lock this window already holds keeps that lock instead of trying
    // again.
    const bool sameFile = !guard_.LockedPath().isEmpty() && guard_.LockedPath() == absolute;
    // A path that does not exist is not locked; the read below reports the error.
    if (!sameFile && QFileInfo::exists(absolute)) {
        lock = CDataFileGuard::TryLock(absolute);
        if (lock.result == CDataFileGuard::ELock::HeldByOther) {
            if (!CMessages::Ask(this, QStringLiteral("%1 は、ほかの LinksLedger で開かれています。"
                                                     "\n\n読み取り専用で開きますか？")
                                          .arg(absolute)))
                return false;
            readOnly = true;
        }
    }
    // Optional so the wait cursor can end before a message box is shown.
    std::optional<CWaitCursor> wait(std::in_place);
    CLoadResult r = LoadDocumentFile(loaded, NativePath(absolute), false);
    if (!r.ok()) {
        wait.reset();
        CMessages::Error(this, ErrorText(r.status, absolute));
        return false;
    }
    // The lock and the on-disk baseline change only after a successful read.
    if (!sameFile) guard_.Hold(absolute, std::move(lock));
    guard_.Remember(absolute);
    readOnly_ = readOnly;
    loaded.SetPathName(NativePath(absolute));
    // The freshly read document starts unmodified; the history cleared below keeps it that way in
    // SyncModified.
    loaded.SetModified(false);
    // The swap and the refill of the lines happen together inside ChangeList, so the view never
    // sees the new document with the old lines.
    view_->ChangeList([&] {
        doc = std::move(loaded);
        app_.List().Fill(doc, app_.Settings().setting.saveCheck);
    });
    untitled_ = false;
    untitledName_.clear();
    // The previous file's undo steps cannot apply to the new contents.
    app_.History().Clear();
    if (!doc.rounds.empty()) view_->SortListByDate();
    wait.reset();
    AddRecentFile(absolute);
    app_.SyncModified();
    // Notices come last, after the cursor is gone and the window shows the loaded file.
    ShowLoadNotices(this, r, absolute);
    return true;
}

// True means the caller may go on: there were no changes, the user chose not to save, or the save
// succeeded. Cancel, closing the box, or a save that failed or was cancelled returns false.
bool CMainFrame::SaveModified() {
    if (!app_.Doc().IsModified()) return true;
    switch (CMessages::Show(this, EMsgIcon::Question,
                            QStringLiteral("%1 への変更を保存しますか?").arg(DocumentTitle()),
                            EMsgButtons::YesNoCancel)) {
    case EMsgAnswer::Yes: {
        const QString path = FromNativePath(app_.Doc().PathName());
        // An untitled, read-only or unwritable document is saved through Save As, so a cancelled
        // dialog also cancels the caller.
        if (untitled_ || readOnly_ || !QFileInfo(path).isWritable()) return DoSaveAs();
        return DoSave(path);
    }
    case EMsgAnswer::No:
        return true;
    default:
        return false;
    }
}

// An empty path, or one that QFileInfo reports as not writable (which includes a file that no
// longer exists), also leads to Save As.
void CMainFrame::OnFileSave() {
    const QString path = FromNativePath(app_.Doc().PathName());
    // A new or read-only document, a file that is gone or one that cannot be written: ask
    // for a name.
    if (untitled_ || readOnly_ || path.isEmpty() || !QFileInfo(path).isWritable())
        DoSaveAs();
    else
        DoSave(path);
}

// False when the dialog is cancelled; otherwise the result of DoSave.
bool CMainFrame::DoSaveAs() {
    CFileRequest req;
    req.kind = CFileRequest::EKind::Save;
    req.caption = QStringLiteral("名前を付けて保存");
    req.initialPath = FromNativePath(app_.Doc().PathName());
    req.filter = QString::fromUtf8(kDocFilter);
    req.defaultSuffix = QStringLiteral("lld");
    req.confirmOverwrite = true;
    auto chosen = CFileChooser::Choose(this, req);
    if (!chosen) return false;
    return DoSave(*chosen);
}

// The path is made absolute first so it compares equal to the paths held by the guard.
bool CMainFrame::DoSave(const QString& pathIn) {
    const QString path = QFileInfo(pathIn).absoluteFilePath();
    CGolfDoc& doc = app_.Doc();
    // A file another running program has open is not written from here.
    CDataFileGuard::CAttempt lock;
    // Saving over the file this window already locks needs no new lock attempt.
    const bool sameLock = !guard_.LockedPath().isEmpty() && guard_.LockedPath() == path;
    if (!sameLock) {
        lock = CDataFileGuard::TryLock(path);
        if (lock.result == CDataFileGuard::ELock::HeldByOther) {
            CMessages::Error(this, QStringLiteral("%1 は、ほかの LinksLedger で開かれているため"
                                                  "保存できません。\n名前を変えて保存して下さい。")
                                       .arg(path));
            return false;
        }
    }
    // The file changed on disk since it was read or written here: someone else's work would be
    // lost by writing over it.
    if (guard_.RememberedPath() == path && guard_.ChangedOnDisk()) {
        switch (CMessages::Show(this, EMsgIcon::Warning,
                                QStringLiteral("%1 は、開いた後でほかのプログラムによって変更"
                                               "されています。\n\n上書きすると、その変更は失われ"
                                               "ます。上書きしますか？")
                                    .arg(path),
                                EMsgButtons::OverwriteSaveAsCancel)) {
        // Yes overwrites, No switches to Save As (the middle button), and anything else cancels
        // the save.
        case EMsgAnswer::Yes:
            break;
        case EMsgAnswer::No:
            return DoSaveAs();
        default:
            return false;
        }
    }
    // The list's check marks are copied into the rounds before writing, so the file holds the
    // current checks.
    app_.List().CopyChecksToRounds(doc);
    int error = 0;
    const EFileStatus st = SaveDocumentFile(doc, NativePath(path), &error);
    if (st != EFileStatus::Ok) {
        // The system error code adds a reason line when there is one.
        const std::string reason = SaveFailureReason(error);
        CMessages::Error(
            this, ErrorText(st, path) +
                      (reason.empty() ? QString()
                                      : QStringLiteral("\n") + QString::fromUtf8(reason.c_str())));
        // A path inside the install folder gets a hint to save elsewhere; any other path gets a
        // general hint to choose another folder.
        const QString prefix = InstallPrefix();
        if (path.startsWith(prefix + QLatin1Char('/')))
            CMessages::Show(this, EMsgIcon::Information,
                            QStringLiteral("%1フォルダには書き込みが出来ませんので、\n"
                                           "Documentsフォルダなどに保存して下さい。")
                                .arg(prefix));
        else
            CMessages::Show(this, EMsgIcon::Information,
                            QStringLiteral("フォルダを変更して保存して下さい。"));
        return false;
    }
    doc.SetPathName(NativePath(path));
    untitled_ = false;
    untitledName_.clear();
    readOnly_ = false;
    // The lock moves to the new path only after the write succeeded. Remember resets the on-disk
    // baseline so the next save does not warn about this save.
    if (!sameLock) guard_.Hold(path, std::move(lock));
    guard_.Remember(path);
    statusBar()->clearMessage();
    // Marks the current history position as the one matching the file, so SyncModified clears the
    // modified mark and undoing past it sets it again.
    app_.History().MarkClean();
    AddRecentFile(path);
    app_.SyncModified();
    return true;
}

void CMainFrame::OnFileNew() {
    if (!SaveModified()) return;
    NewDocument();
}

void CMainFrame::OnFileOpen() {
    CFileRequest req;
    req.kind = CFileRequest::EKind::Open;
    req.caption = QStringLiteral("開く");
    // The open dialog starts in the folder of the current document.
    req.initialPath = QFileInfo(FromNativePath(app_.Doc().PathName())).absolutePath();
    req.filter = QString::fromUtf8(kDocFilter);
    req.defaultSuffix = QStringLiteral("lld");
    req.mustExist = true;
    if (auto chosen = CFileChooser::Choose(this, req)) OpenDocumentFile(*chosen);
}

void CMainFrame::OnAppend() {
    CFileRequest req;
    req.kind = CFileRequest::EKind::Open;
    req.caption = QStringLiteral("追加する");
    req.initialPath = QFileInfo(FromNativePath(app_.Doc().PathName())).absolutePath();
    req.filter = QString::fromUtf8(kAppendFilter);
    req.defaultSuffix = QStringLiteral("lld");
    req.mustExist = true;
    auto chosen = CFileChooser::Choose(this, req);
    if (!chosen) return;
    CGolfDoc& doc = app_.Doc();
    CLoadResult r;
    // The append is one undo step. KeepDictionaries records that the append may change the
    // dictionaries, so undo can restore them.
    CDocEdit edit = app_.BeginEdit(step::kAppend);
    edit.KeepDictionaries();
    view_->ChangeList([&] {
        // The third argument appends into the open document instead of replacing it.
        r = LoadDocumentFile(doc, NativePath(*chosen), true);
        if (!r.ok()) return;
        // Each appended round's line goes where the round went in the round array.
        for (int i : r.insertedAt)
            app_.List().InsertListItem(doc, i, i, app_.Settings().setting.saveCheck);
        edit.RoundsInsertedOneByOne(r.insertedAt);
    });
    // A failed read returns before Commit, so no step is added.
    if (!r.ok()) {
        CMessages::Error(this, ErrorText(r.status, *chosen));
        return;
    }
    // Sorted before Commit so the step is recorded after the list order is final.
    view_->SortListByDate();
    app_.Commit(edit);
    ShowLoadNotices(this, r, *chosen);
}

void CMainFrame::OnAutoLoadFile() {
    CFileRequest req;
    req.kind = CFileRequest::EKind::Open;
    req.caption = QStringLiteral("自動読込ﾌｧｲﾙの設定");
    req.initialPath = FromNativePath(app_.Settings().setting.dataFile);
    if (req.initialPath.isEmpty()) req.initialPath = app_.Environment().documents;
    req.filter = QString::fromUtf8(kAutoLoadFilter);
    req.defaultSuffix = QStringLiteral("lld");
    // A name that does not exist yet may be chosen for the auto-load file.
    req.mustExist = false;
    auto chosen = CFileChooser::Choose(this, req);
    if (!chosen) return;
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    // The setting is stored even when opening fails; RunCommand writes it once the command ends.
    app_.Settings().setting.dataFile = NativePath(path);
    OpenDocumentFile(path);
}

// ---- recent files ---------------------------------------------------------------------------

void CMainFrame::AddRecentFile(const QString& path) {
    // Written at once rather than waiting for the end of the command, because opening and saving
    // also call this from other paths.
    app_.Settings().AddRecentFile(NativePath(path));
    UpdateRecentFileMenu();
    app_.WriteSettingsIfChanged();
}

// Expects the recent list to hold at least kRecentFileCount entries; empty entries hide their
// actions.
void CMainFrame::UpdateRecentFileMenu() {
    const auto& list = app_.Settings().recentFiles;
    int shown = 0;
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* a = recentActions_[i];
        const std::string& entry = list[static_cast<std::size_t>(i)];
        a->setVisible(!entry.empty());
        if (entry.empty()) continue;
        QString path = FromNativePath(entry);
        // Ampersands in the path are doubled so they are not taken as menu mnemonics.
        path.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The mnemonic digit is (i + 1) % 10: the first entry is "&1", and a tenth would be "&0".
        a->setText(QStringLiteral("&%1 %2").arg((i + 1) % 10).arg(path));
        ++shown;
    }
    recentPlaceholder_->setVisible(shown == 0);
}

void CMainFrame::OpenRecentFile(int index) {
    const auto& list = app_.Settings().recentFiles;
    if (index < 0 || index >= kRecentFileCount || list[static_cast<std::size_t>(index)].empty())
        return;
    const QString path = FromNativePath(list[static_cast<std::size_t>(index)]);
    // An entry is removed only when opening failed and the file no longer exists. A cancelled
    // open, or a file that exists but could not be read, stays in the list.
    if (!OpenDocumentFile(path) && !QFileInfo::exists(path)) {
        // A file that is gone leaves the list.
        app_.Settings().RemoveRecentFile(index);
        UpdateRecentFileMenu();
    }
}

// ---- other commands -------------------------------------------------------------------------

void CMainFrame::OnFilePath() {
    CFilePath dlg(FromNativePath(app_.Doc().PathName()), this);
    dlg.exec();
}

void CMainFrame::OnFileSearch() {
    CFileSearchDlg dlg(this);
    dlg.exec();
}

void CMainFrame::OnFilePrint() {
    // The printout is built from the view each time, so it uses the current columns, widths and
    // checked lines.
    CListPrintout printout(*view_, app_);
    PrintPrintout(this, app_, printout);
}

void CMainFrame::OnFilePrintPreview() {
    CListPrintout printout(*view_, app_);
    PreviewPrintout(this, app_, printout);
}

void CMainFrame::OnFileSavePdf() {
    CListPrintout printout(*view_, app_);
    SavePrintoutAsPdf(this, app_, printout);
}

// Margins are stored in hundredths of a millimetre. For example, 1500 gives 15.0 mm, and 15.004 mm
// read back from the dialog rounds to 1500.
void CMainFrame::OnFilePageSetup() {
    auto& s = app_.Settings().setting;
    QPrinter& printer = app_.Printer();
    printer.setFullPage(false);
    printer.setPageMargins(QMarginsF(s.marginLeft / 100.0, s.marginTop / 100.0,
                                     s.marginRight / 100.0, s.marginBottom / 100.0),
                           QPageLayout::Millimeter);
    // Cancelling leaves the settings unchanged, though the printer keeps the margins just copied
    // from them.
    if (!CPrinterDialogs::PageSetup(this, printer)) return;
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
    s.marginLeft = qRound(m.left() * 100);
    s.marginTop = qRound(m.top() * 100);
    s.marginRight = qRound(m.right() * 100);
    s.marginBottom = qRound(m.bottom() * 100);
}

void CMainFrame::OnDelete() {
    CGolfDoc& doc = app_.Doc();
    if (doc.rounds.empty()) {
        CMessages::Warning(this, QStringLiteral("データが登録されていません。"));
        return;
    }
    // Only selected lines are deleted; their round indexes are gathered before the step starts.
    if (!app_.List().AnySelected()) {
        CMessages::Warning(this, QStringLiteral("削除するデータを選択して下さい。"));
        return;
    }
    if (!CMessages::Ask(this, QStringLiteral("削除します。よろしいですか？"))) return;
    std::vector<int> rounds;
    for (const CListLine& l : app_.List().lines)
        if (l.selected) rounds.push_back(l.round);
    CDocEdit edit = app_.BeginEdit(step::kRoundDelete);
    int count = 0;
    // RemoveRounds returns how many rounds it removed, which goes into the step's name.
    view_->ChangeList([&] { count = edit.RemoveRounds(std::move(rounds)); });
    edit.SetName(CountedStepName(step::kRoundDelete, count));
    app_.Commit(edit);
}

void CMainFrame::OnCheck(bool on) {
    CDocEdit edit = app_.BeginEdit(on ? step::kCheckOn : step::kCheckOff);
    // Check marks count as a change to the file only when the saveCheck setting is 1.
    edit.SetChangesFile(app_.Settings().setting.saveCheck == 1);
    // Records the current checks so the step can restore them on undo.
    edit.KeepChecks();
    view_->SetChecks(on);
    app_.Commit(edit);
}

void CMainFrame::OnImport(EImportKind kind) {
    struct CKindInfo {
        const char* caption;
        const char* suffix;
        const char* filter;
    };
    // Indexed by the EImportKind value, so the order here must match Sbw95, Fgwin, Fgwin32.
    static const CKindInfo kinds[] = {
        {"SBW95", "sb4", "SBWﾄﾞｷｭﾒﾝﾄ(*.sb4)|*.sb4|すべてのﾌｧｲﾙ(*.*)|*.*||"},
        {"FGWIN", "crs", "FGWINﾄﾞｷｭﾒﾝﾄ(*.crs)|*.crs|すべてのﾌｧｲﾙ(*.*)|*.*||"},
        {"FGWIN32", "crs", "FGWIN32ﾄﾞｷｭﾒﾝﾄ(*.crs)|*.crs|すべてのﾌｧｲﾙ(*.*)|*.*||"},
    };
    const CKindInfo& info = kinds[static_cast<int>(kind)];
    CFileRequest req;
    req.kind = CFileRequest::EKind::Open;
    req.caption = QString::fromUtf8(info.caption);
    req.initialPath = QFileInfo(FromNativePath(app_.Doc().PathName())).absolutePath();
    req.filter = QString::fromUtf8(info.filter);
    req.defaultSuffix = QString::fromLatin1(info.suffix);
    req.mustExist = true;
    auto chosen = CFileChooser::Choose(this, req);
    if (!chosen) return;

    // The questions come before anything is read: what the import replaces, then the save
    // question for unsaved changes.
    const int replaced = static_cast<int>(app_.Doc().rounds.size());
    if (replaced > 0 &&
        !CMessages::Ask(this,
                        QStringLiteral("インポートすると、開いているデータの %1 件のラウンドと"
                                       "辞書が、\n%2 のデータに置き換わります。\n"
                                       "(置き換えた後は「元に戻す」で戻せます)\n\n"
                                       "インポートしますか？")
                            .arg(replaced)
                            .arg(QFileInfo(*chosen).fileName())))
        return;
    // Declining here cancels before anything is read.
    if (!SaveModified()) return;

    // Reading converts every record before the document is touched; a long import shows its
    // progress and can be stopped (nothing is then imported).
    QProgressDialog progress(QStringLiteral("インポートしています..."),
                             QStringLiteral("キャンセル"), 0, 100, this);
    progress.setWindowTitle(QString::fromUtf8(info.caption));
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only if the import lasts longer than half a second. Auto close and reset
    // are off so it stays until it is closed explicitly.
    progress.setMinimumDuration(500);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    const ImportProgress onProgress = [&progress](std::size_t done, std::size_t total) {
        // For example, 30 records done of 120 sets 25 percent. A total of zero leaves the value
        // unchanged.
        if (total > 0) progress.setValue(static_cast<int>(done * 100 / total));
        // Processing events keeps the dialog painted and lets a click on Cancel register.
        // Returning false asks the reader to stop.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string path = NativePath(*chosen);
    // The FGOLF sex setting of the open document is passed to the reader.
    const int sex = app_.Doc().fgolf.sex;
    CImportResult result = kind == EImportKind::Sbw95   ? ImportSbw95File(path, sex, onProgress)
                           : kind == EImportKind::Fgwin ? ImportFgwinFiles(path, sex, onProgress)
                                                        : ImportFgwin32Files(path, sex, onProgress);
    QApplication::restoreOverrideCursor();
    progress.close();

    // Messages are shown even for a failed or cancelled import, errors and warnings alike.
    for (const CImportMessage& m : result.messages)
        CMessages::Show(this,
                        ImportMessageIcon(m.id) == EImportIcon::Error ? EMsgIcon::Error
                                                                      : EMsgIcon::Warning,
                        QString::fromStdString(ImportMessageText(m)));
    // A failed or cancelled import leaves the document untouched and adds no step.
    if (!result.ok || result.cancelled) return;
    CDocEdit edit = app_.BeginEdit(std::string(step::kImport) + " (" + info.caption + ")");
    bool applied = false;
    view_->ChangeList([&] {
        // The whole contents are recorded so the import can be undone as one step.
        edit.TakeContents();
        try {
            applied = ApplyImport(app_.Doc(), std::move(result));
            app_.List().Fill(app_.Doc(), app_.Settings().setting.saveCheck);
        } catch (...) {
            // The replaced contents come back before the failure is reported.
            CUndoStep back = edit.Finish();
            CDocTarget target = app_.Target();
            back.Undo(target);
            throw;
        }
    });
    // Committed whether or not anything was applied; Commit adds a step only when something
    // changed.
    app_.Commit(edit);
    if (!applied) return;
    // The imported document has no file yet: Save asks for a name, so the data file it
    // replaced in the window is not overwritten by accident.
    untitled_ = true;
    // This name takes the place of the file name in the title until the document is saved.
    untitledName_ = QStringLiteral("無題");
    readOnly_ = false;
    guard_.Release();
    guard_.Forget();
    // The path suggests "<imported file name>.lld" in Documents as the Save As name.
    app_.Doc().SetPathName(NativePath(app_.Environment().documents + QLatin1Char('/') +
                                      QFileInfo(*chosen).completeBaseName() +
                                      QStringLiteral(".lld")));
    // With no clean state in the history, the imported document stays marked as modified, even
    // after undo and redo.
    app_.History().ForgetClean();
    view_->SortListByDate();
    app_.SyncModified();
}

void CMainFrame::OnExportCsv() {
    CFileRequest req;
    req.kind = CFileRequest::EKind::Save;
    req.caption = QStringLiteral("CSVエクスポート");
    req.initialPath = QFileInfo(FromNativePath(app_.Doc().PathName())).absolutePath();
    // The second file type writes the spreadsheet form (UTF-8, RFC 4180).
    req.filter = QStringLiteral(
        "CSVﾄﾞｷｭﾒﾝﾄ(*.csv)|*.csv|CSV (UTF-8, 表計算ソフト用)(*.csv)|*.csv|すべてのﾌｧｲﾙ(*.*)|*.*||");
    req.defaultSuffix = QStringLiteral("csv");
    req.confirmOverwrite = true;
    int fileType = 0;
    req.fileType = &fileType;
    auto chosen = CFileChooser::Choose(this, req);
    if (!chosen) return;
    // Only the second file type gives the spreadsheet form; the first and the "all files" entry
    // write the classic form.
    const ECsvFormat format = fileType == 1 ? ECsvFormat::Spreadsheet : ECsvFormat::Classic;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ECsvStatus st = WriteCsvFile(NativePath(*chosen), app_.Doc(), app_.List(),
                                       app_.Settings().header.order, format);
    QApplication::restoreOverrideCursor();
    switch (st) {
    case ECsvStatus::Ok:
        break;
    case ECsvStatus::CannotOpen:
        CMessages::Error(this, QString::fromUtf8(kCsvCannotWrite.data(),
                                                 static_cast<qsizetype>(kCsvCannotWrite.size())));
        break;
    case ECsvStatus::WriteFailed:
        CMessages::Error(this, ErrorText(EFileStatus::CannotWrite, *chosen));
        break;
    }
}

void CMainFrame::OnHeaderCustom() {
    CHeaderCustom dlg(app_.Settings().header.order, this);
    if (dlg.exec() != QDialog::Accepted) return;
    // Only an accepted dialog changes the shown columns.
    view_->SetColumnOrder(dlg.Shown());
}

void CMainFrame::OnOptions() {
    COption dlg(app_.Settings().setting, this);
    if (dlg.exec() != QDialog::Accepted) return;
    // The list is re-sorted and the current year recomputed because the accepted options can
    // affect both.
    view_->SortListByDate();
    app_.ComputeCurrentYear();
}

void CMainFrame::OnHelp() {
    const QString help = HelpFilePath();
    // An empty path means the help file was not found.
    if (help.isEmpty()) {
        CMessages::Warning(this, QStringLiteral("ヘルプファイルが、見つかりません。"));
        return;
    }
    CHelpWindow::Show(this, help);
}

void CMainFrame::OnHomePage() {
    CDesktopShell::Open(QUrl(QStringLiteral(LL_HOMEPAGE_URL)), this);
}

void CMainFrame::OnSupportMail() {
    QUrl url(QStringLiteral("mailto:") + QStringLiteral(LL_SUPPORT_MAIL));
    QUrlQuery q;
    // The subject line is the version text followed by the word for inquiry.
    q.addQueryItem(QStringLiteral("subject"),
                   QString::fromLatin1(kSettingsVersionText.data(),
                                       static_cast<qsizetype>(kSettingsVersionText.size())) +
                       QStringLiteral(" 問合せ"));
    url.setQuery(q);
    CDesktopShell::Open(url, this);
}

void CMainFrame::OnAbout() {
    CAboutDlg dlg(this);
    dlg.exec();
}

// ---- input method ---------------------------------------------------------------------------

namespace {

// Nothing happens for a null field. The input method is told to re-read ImEnabled only when the
// field has focus, since otherwise the change takes effect at the next focus.
void SetInputMethod(QWidget* field, bool on) {
    if (!field) return;
    field->setAttribute(Qt::WA_InputMethodEnabled, on);
    if (field->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

} // namespace

void CMainFrame::ImeOn(QWidget* field) {
    // Only when the imeAuto setting is 1; otherwise the field's input method is left as it is.
    if (app_.Settings().setting.imeAuto == 1) SetInputMethod(field, true);
}

void CMainFrame::ImeOff(QWidget* field) {
    if (app_.Settings().setting.imeAuto == 1) SetInputMethod(field, false);
}

// ---- placement and window events ------------------------------------------------------------

void CMainFrame::RestorePlacement() {
    const auto& s = app_.Settings().setting;
    // The union of all screens, so a window saved on a second monitor can be restored there.
    QRect virt;
    for (QScreen* screen : QGuiApplication::screens())
        virt = virt.united(screen->geometry());
    // The saved top-left corner must lie on the virtual desktop, and INT_MIN on either axis means
    // no position was saved. A usable position brings back the size too, at least 200×150.
    if (s.framePosX >= virt.left() && s.framePosX <= virt.right() && s.framePosY >= virt.top() &&
        s.framePosY <= virt.bottom() && s.framePosX != INT_MIN && s.framePosY != INT_MIN) {
        move(s.framePosX, s.framePosY);
        resize(std::max(200, s.frameSizeX), std::max(150, s.frameSizeY));
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // No usable saved position: the window system places the window; take a size that
        // fits the screen.
        const QSize avail = screen->availableSize();
        // For example, an available size of 1920×1040 gives 1440×780.
        resize(avail.width() * 3 / 4, avail.height() * 3 / 4);
    }
}

void CMainFrame::StoreSessionState() {
    view_->StoreColumnWidths();
    StorePlacement();
}

void CMainFrame::StorePlacement() {
    auto& s = app_.Settings().setting;
    // A maximized, minimized or full-screen window saves its normal geometry, so restoring brings
    // back its ordinary size and place.
    const QRect normal =
        (isMaximized() || isMinimized() || isFullScreen()) ? normalGeometry() : geometry();
    // A normal window saves pos(), the frame's corner, because RestorePlacement passes the value
    // to move(), which uses the same frame position; the size is the client area in both cases.
    const QPoint framePos =
        (isMaximized() || isMinimized() || isFullScreen()) ? normal.topLeft() : pos();
    s.framePosX = framePos.x();
    s.framePosY = framePos.y();
    s.frameSizeX = normal.width();
    s.frameSizeY = normal.height();
}

// A declined save keeps the window open. Otherwise the column widths and placement go into the
// settings and the file lock is released.
void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!SaveModified()) {
        event->ignore();
        return;
    }
    view_->StoreColumnWidths();
    StorePlacement();
    guard_.Release();
    event->accept();
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Back in the window: say so when the data file was changed by someone else meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && guard_.ChangedOnDisk())
        statusBar()->showMessage(QStringLiteral("データファイル %1 がほかのプログラムによって"
                                                "変更されています。保存するときに確認します。")
                                     .arg(QFileInfo(guard_.RememberedPath()).fileName()));
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Accepted when the drag carries at least one local file.
    if (event->mimeData()->hasUrls()) {
        for (const QUrl& u : event->mimeData()->urls()) {
            if (u.isLocalFile()) {
                event->acceptProposedAction();
                return;
            }
        }
    }
}

void CMainFrame::dropEvent(QDropEvent* event) {
    // Only the first local file is opened; the rest are ignored. The window is activated first so
    // any save question or error appears in front.
    for (const QUrl& u : event->mimeData()->urls()) {
        if (u.isLocalFile()) {
            event->acceptProposedAction();
            activateWindow();
            OpenDocumentFile(u.toLocalFile());
            return;
        }
    }
}

} // namespace ll::app
