// The main window's menus, toolbar, accelerators, status prompts, help and about box.
#include "app/shell/Commands.h"
#include "app/shell/HelpWindow.h"
#include "app/shell/RoundListModel.h"
#include "support/AppFixture.h"
#include "support/Builders.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolBar>
#include <new>
#include <stdexcept>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;

namespace {

// Collects the text of the menu's visible entries in menu order, leaving out separators and hidden
// actions, so the comparisons below check only what the user can see. A submenu shows up by its
// own title and its entries are not expanded.
QStringList VisibleEntries(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator()) out << a->text();
    return out;
}

// Matches the menu-bar title exactly, mnemonic ampersand included, and returns nullptr when no
// title matches. Callers pass the result straight on.
QMenu* TopMenu(CMainFrame& frame, const QString& title) {
    for (QAction* a : frame.menuBar()->actions())
        if (a->text() == title) return a->menu();
    return nullptr;
}

// Runs every visible entry of a menu tree through `visit`.
void ForEachEntry(QMenu* menu, const std::function<void(QAction*)>& visit) {
    for (QAction* a : menu->actions()) {
        if (!a->isVisible() || a->isSeparator()) continue;
        // Submenus are entered recursively, so only leaf actions reach visit. A hidden submenu is
        // skipped together with everything in it, because of the check above.
        if (a->menu())
            ForEachEntry(a->menu(), visit);
        else
            visit(a);
    }
}

} // namespace

class MainFrameTest : public QObject {
    Q_OBJECT
  private slots:
    // Checks the visible menu layout title by title, then walks every visible leaf and requires a
    // handler for each entry that is bound to a command id.
    void menusShowOnlyCommandsThatWork() {
        CAppFixture f;
        QVERIFY(f.Start());
        QStringList tops;
        for (QAction* a : f.Frame().menuBar()->actions())
            if (a->isVisible()) tops << a->text();
        // Compared as a whole list, so order matters, and any extra visible top-level menu fails
        // the test.
        QCOMPARE(tops, (QStringList{"ファイル(&F)", "編集(&E)", "表示(&V)", "データ(&D)",
                                    "選択(&S)", "分析(&A)", "オプション(&O)", "ヘルプ(&H)"}));
        QCOMPARE(VisibleEntries(TopMenu(f.Frame(), "編集(&E)")),
                 (QStringList{"元に戻す(&U)", "やり直し(&R)"}));
        QCOMPARE(VisibleEntries(TopMenu(f.Frame(), "分析(&A)")),
                 (QStringList{"データ分析(&S)...", "対戦成績(&M)...", "ラウンドシート(&R)",
                              "成績シート(&E)"}));
        // The File menu is checked by membership plus its first and last entries rather than by
        // full equality. Entries not named here may sit between them without failing.
        const QStringList file = VisibleEntries(TopMenu(f.Frame(), "ファイル(&F)"));
        for (const char* e :
             {"新規作成(&N)", "開く(&O)...", "追加する(&T)", "上書き保存(&S)",
              "名前を付けて保存(&A)...", "データファイルの確認(&P)", "データファイルの検索(&S)",
              "自動読込ﾌｧｲﾙの設定(&A)", "印刷(&P)...", "印刷プレビュー(&V)", "ページ設定(&U)",
              "最近使ったファイル", "アプリケーションの終了(&X)"})
            QVERIFY2(file.contains(QString::fromUtf8(e)), e);
        QCOMPARE(file.front(), QStringLiteral("新規作成(&N)"));
        QCOMPARE(file.back(), QStringLiteral("アプリケーションの終了(&X)"));
        QCOMPARE(VisibleEntries(TopMenu(f.Frame(), "選択(&S)")),
                 (QStringList{"選択してチェックする(&S)...", "すべて選択(&A)", "選択を反転する(&R)",
                              "選択の解除(&E)", "チェックをクリアする(&0)",
                              "チェックをオンにする(&1)"}));
        // The Import and Export submenus are found by scanning the File menu's actions. If either
        // entry is absent, its check never runs and nothing fails.
        QMenu* fileMenu = TopMenu(f.Frame(), "ファイル(&F)");
        for (QAction* a : fileMenu->actions()) {
            if (a->text() == QStringLiteral("インポート(&I)"))
                QCOMPARE(VisibleEntries(a->menu()),
                         (QStringList{"SBW95(&S)", "FGWIN(&F)", "FGWIN32(&3)"}));
            if (a->text() == QStringLiteral("エクスポート(&E)"))
                QCOMPARE(VisibleEntries(a->menu()), QStringList{"CSV(&C)"});
        }
        QCOMPARE(VisibleEntries(TopMenu(f.Frame(), "表示(&V)")),
                 (QStringList{"項目の設定(&H)", "スコア色の設定(&C)", "ツール バー(&T)",
                              "ステータス バー(&S)"}));
        QCOMPARE(VisibleEntries(TopMenu(f.Frame(), "オプション(&O)")),
                 (QStringList{"オプション(&O)...", "JGA ハンディキャップ(&J)",
                              "FGOLFハンディキャップ(&F)", "WHS ハンディキャップ(&W)"}));
        // Same scan for the handicap submenus: only the two entries named here get their submenu
        // contents checked.
        for (QAction* a : TopMenu(f.Frame(), "オプション(&O)")->actions()) {
            if (a->text() == QStringLiteral("JGA ハンディキャップ(&J)"))
                QCOMPARE(VisibleEntries(a->menu()),
                         (QStringList{"ユーザー情報(&U)...", "ハンデ計算(&C)..."}));
            if (a->text() == QStringLiteral("FGOLFハンディキャップ(&F)"))
                QCOMPARE(VisibleEntries(a->menu()),
                         (QStringList{"ユーザー情報(&U)...", "ハンデ申告(&H)..."}));
        }
        QCOMPARE(VisibleEntries(TopMenu(f.Frame(), "ヘルプ(&H)")),
                 (QStringList{"ヘルプを表示(&H)", "バージョン情報(&A)..."}));

        // Every visible entry has a handler (the toggles and recent files are the window's own).
        for (QAction* top : f.Frame().menuBar()->actions()) {
            if (!top->isVisible()) continue;
            ForEachEntry(top->menu(), [&](QAction* a) {
                // Command actions are named "command" followed by the numeric id. Actions without
                // that prefix, such as submenu entries, are ignored.
                const QString name = a->objectName();
                if (!name.startsWith("command")) return;
                // mid(7) drops the seven-letter prefix, so an action named "command32781" yields
                // id 32781.
                const int id = name.mid(7).toInt();
                if (id == cmd::kViewToolbar || id == cmd::kViewStatusBar) return;
                // Ten consecutive ids starting at kFileMru1 are treated as recent-file slots.
                // kFileMru1 + 9 is skipped, while kFileMru1 + 10 would still be checked.
                if (id >= cmd::kFileMru1 && id < cmd::kFileMru1 + 10) return;
                // qPrintable puts the entry's menu text into the failure message, so a missing
                // handler is reported by what the user sees.
                QVERIFY2(f.Frame().HasCommand(id), qPrintable(a->text()));
            });
        }
    }

    // Checks the shortcut table, the status and tool tips of one command, the visible toolbar
    // order and the list's context menu.
    void acceleratorsPromptsAndToolbar() {
        CAppFixture f;
        QVERIFY(f.Start());
        // Each row pairs a command id with the portable text of its expected primary shortcut.
        const struct {
            int id;
            const char* keys;
        } keys[] = {
            {cmd::kFileOpen, "Ctrl+O"}, {cmd::kFileSave, "Ctrl+S"},  {cmd::kFilePrint, "Ctrl+P"},
            {cmd::kRoundDelete, "Del"}, {cmd::kSelectAll, "Ctrl+A"}, {cmd::kSelectInvert, "Ctrl+R"},
            {cmd::kSelectNone, "Esc"},  {cmd::kRoundAdd, "Ctrl+N"},  {cmd::kRoundCorrect, "Ctrl+C"},
            {cmd::kEditUndo, "Ctrl+Z"}, {cmd::kEditRedo, "Ctrl+Y"}};
        // shortcut() returns only the first bound sequence, so this checks the primary binding.
        // Redo's second binding is checked through shortcuts() just below.
        for (const auto& k : keys)
            QCOMPARE(f.Frame().Action(k.id)->shortcut(), QKeySequence(QString::fromLatin1(k.keys)));
        QVERIFY(
            f.Frame().Action(cmd::kEditRedo)->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));

        QAction* add = f.Frame().Action(cmd::kRoundAdd);
        // The status tip goes to the status bar and the tool tip to the toolbar button; the two
        // texts differ.
        QCOMPARE(add->statusTip(), QStringLiteral("新規にｽｺｱを入力します"));
        QCOMPARE(add->toolTip(), QStringLiteral("ｽｺｱの新規追加"));

        // Buttons appear for the commands that work; separators only between shown groups.
        QStringList bar;
        // A visible separator is recorded as "|". This lets the comparison also prove that
        // separators appear only between groups that still have visible buttons.
        for (QAction* a : f.Frame().findChild<QToolBar*>("toolBar")->actions())
            if (a->isVisible()) bar << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        // Buttons are identified by object name, so this fixes both which commands have buttons
        // and their order.
        QCOMPARE(bar,
                 (QStringList{"command32781", "command32782", "command32783", "|", "command57643",
                              "command57644", "|", "command32792", "command32791", "|",
                              "command32787", "command32793", "command32794", "|", "command32795",
                              "command32796", "command32799", "command32801", "command32811"}));

        QStringList context;
        // Same filter as VisibleEntries, applied to the list's context menu.
        for (QAction* a : f.Frame().ContextMenu()->actions())
            if (a->isVisible() && !a->isSeparator()) context << a->text();
        QCOMPARE(context, (QStringList{"新規追加(&A)", "修正(&C)", "削除(&D)", "すべて選択(&A)",
                                       "選択を反転する(&R)", "選択の解除(&E)",
                                       "チェックをクリアする(&0)", "チェックをオンにする(&1)"}));
    }

    // Loads four rounds and drives the list with keys alone, confirming that the keys reach the
    // frame's commands.
    void keysInTheListRunTheCommands() {
        CAppFixture f;
        CGolfDoc doc;
        // Days 1 to 4 of April 2024, one half each, so the list has exactly four lines.
        for (int d = 1; d <= 4; ++d)
            doc.InsertRoundByDate(ll::test::MakeRound(
                2024, 4, d, "キー",
                {ll::test::MakeHalf("前", ll::test::Nine(4), ll::test::Nine(5))}));
        const QString path = f.Path("k.lld");
        CAppFixture::WriteDataFile(path, doc);
        QVERIFY(f.Start({path}));
        // Key clicks go to the focused widget, which only receives them once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&f.Frame()));
        f.View().setFocus();
        // Ctrl+A selects all four lines; Esc afterwards clears the selection to zero.
        QTest::keyClick(&f.View(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.View().SelectedRows().size(), std::size_t(4));
        QTest::keyClick(&f.View(), Qt::Key_Escape);
        QCOMPARE(f.View().SelectedRows().size(), std::size_t(0));
        f.View().selectRow(1);
        // The answer is queued before Delete is pressed. The recorder returns No to the
        // confirmation, so the prompt is shown but the document keeps all 4 rounds.
        f.messages.answers.push_back(EMsgAnswer::No);
        QTest::keyClick(&f.View(), Qt::Key_Delete);
        QCOMPARE(f.messages.Texts(), QStringList{"削除します。よろしいですか？"});
        QCOMPARE(f.Doc().rounds.size(), std::size_t(4));
    }

    void helpShowsThePageBesideTheProgramOrWarns() {
        CAppFixture f;
        QVERIFY(f.Start());
        // Help is looked up in a Help folder beside the executable. The folder is removed first so
        // that the first run finds no local copy.
        const QString helpDir = QCoreApplication::applicationDirPath() + "/Help";
        QDir(helpDir).removeRecursively();
        f.Frame().RunCommand(cmd::kHelpIndex);
        // If the shell opened a page anyway, the warning branch is not checked.
        if (f.shell.opened.isEmpty()) { // no installed copy either
            QCOMPARE(f.messages.shown.size(), 1);
            QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Warning);
            QCOMPARE(f.messages.shown[0].text,
                     QStringLiteral("ヘルプファイルが、見つかりません。"));
        }
        // Clears what the shell recorded, so the second run starts from nothing.
        f.shell.opened.clear();
        QDir().mkpath(helpDir);
        // A minimal page is enough, because only the file's existence and URL are checked.
        CAppFixture::WriteBytes(helpDir + "/index.htm", "<html></html>");
        f.Frame().RunCommand(cmd::kHelpIndex);
        // The folder is removed right after the command. The browser's source URL compared below
        // stays as it was set.
        QDir(helpDir).removeRecursively();
        // The page opens in the program's own help window.
        auto* help = f.Frame().findChild<CHelpWindow*>();
        // findChild searches the frame's descendants, so the help window has to be parented to the
        // frame for this to find it.
        QVERIFY(help);
        QCOMPARE(help->Browser()->source(), QUrl::fromLocalFile(helpDir + "/index.htm"));
    }

    void aFailingCommandIsReportedAndTheDocumentKept() {
        CAppFixture f;
        CGolfDoc doc;
        for (int d = 1; d <= 3; ++d)
            doc.InsertRoundByDate(ll::test::MakeRound(
                2024, 4, d, "例外",
                {ll::test::MakeHalf("前", ll::test::Nine(4), ll::test::Nine(5))}));
        const QString path = f.Path("e.lld");
        CAppFixture::WriteDataFile(path, doc);
        QVERIFY(f.Start({path}));
        // The handler pushes an override cursor before throwing. The final check then proves the
        // frame unwinds that cursor after a failure.
        f.Frame().SetCommandHandler(cmd::kSelectAll, [] {
            QApplication::setOverrideCursor(Qt::WaitCursor); // left set by the failing work
            throw std::bad_alloc();
        });
        f.Frame().SetCommandHandler(cmd::kSelectInvert, [] { throw std::runtime_error("broken"); });
        // RunCommand still returns true when the handler throws, because the exception is caught
        // and reported instead of propagating out of the call.
        QVERIFY(f.Frame().RunCommand(cmd::kSelectAll));
        QVERIFY(f.Frame().RunCommand(cmd::kSelectInvert));
        // One message is shown per failure. bad_alloc gets a fixed memory text, while
        // std::runtime_error shows its what() ("broken") after a prefix.
        QCOMPARE(f.messages.shown.size(), 2);
        QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Error);
        QCOMPARE(f.messages.shown[0].text,
                 QStringLiteral("メモリが足りないため処理を中止しました。\n"
                                "開いているデータはそのままです。"));
        QCOMPARE(f.messages.shown[1].text,
                 QStringLiteral("処理を中止しました: broken\n開いているデータはそのままです。"));
        // The document is untouched: it still has 3 rounds and the same path.
        QCOMPARE(f.Doc().rounds.size(), std::size_t(3));
        QCOMPARE(QString::fromStdString(f.Doc().PathName()), path);
        // overrideCursor() is nullptr only when the override stack is empty, so the frame must pop
        // every cursor the handler pushed.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void inputMethodFollowsImeAuto() {
        CAppFixture f;
        QVERIFY(f.Start());
        QLineEdit number, name;
        // While imeAuto is on, ImeOff clears and ImeOn sets WA_InputMethodEnabled on the given
        // widget.
        f.Frame().ImeOff(&number);
        f.Frame().ImeOn(&name);
        QVERIFY(!number.testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(name.testAttribute(Qt::WA_InputMethodEnabled));
        // With imeAuto at 0, ImeOff leaves the widget alone. A new QLineEdit has input method
        // enabled by default, so the attribute stays set.
        f.app->Settings().setting.imeAuto = 0;
        QLineEdit untouched;
        f.Frame().ImeOff(&untouched);
        QVERIFY(untouched.testAttribute(Qt::WA_InputMethodEnabled));
    }

    void aboutBox() {
        CAppFixture f;
        QVERIFY(f.Start());
        QStringList texts;
        QString title;
        // Registers a callback for the next dialog shown. It records the title and the non-empty
        // labels, then clicks the first QPushButton found, which closes the modal box so that
        // RunCommand can return.
        OnNextDialog([&](QDialog* dlg) {
            title = dlg->windowTitle();
            for (QLabel* l : dlg->findChildren<QLabel*>())
                if (!l->text().isEmpty()) texts << l->text();
            QTest::mouseClick(dlg->findChild<QPushButton*>(), Qt::LeftButton);
        });
        f.Frame().RunCommand(cmd::kAppAbout);
        // Labels are compared in findChildren order with empty ones dropped, so adding a non-empty
        // label changes the expected list.
        QCOMPARE(title, QStringLiteral("LinksLedgerのバージョン情報"));
        QCOMPARE(texts, (QStringList{"LinksLedger  ゴルフスコア管理プログラム",
                                     "Version 1.37 (2013/01/03)"}));
    }
};

QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
