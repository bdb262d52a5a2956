// The program on the desktop: where file dialogs start, the help window over the installed help
// pages, failed hand-overs to the desktop, and Qt's own texts in Japanese.
#include "app/shell/Commands.h"
#include "app/shell/HelpWindow.h"
#include "app/shell/Translations.h"
#include "support/AppFixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolBar>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;

namespace {

// Points from the test data folder back into the source tree, so the help pages are checked as
// written, without an install step.
const QString kHelpSource = QStringLiteral(LL_TEST_DATA_DIR "/../../src/app/resources/help");

// cleanPath removes the ".." steps, so the URL built from this path compares equal to the
// browser's source.
QString HelpIndex() {
    return QDir::cleanPath(kHelpSource + QStringLiteral("/index.htm"));
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
  private slots:
    // Each case gives the initial path, whether Documents exists, and the expected start folder
    // and file name. A missing file in an existing folder keeps its name ("new.lld"). A file
    // inside a missing Documents folder falls back to home but keeps "ScoreData.lld". A vanished
    // folder, or no path at all, starts in Documents when it exists and in home otherwise.
    void fileDialogsStartInAnExistingFolder() {
        QTemporaryDir dir;
        const QString docs = dir.filePath(QStringLiteral("Documents"));
        const QString home = dir.path();
        const QString data = dir.filePath(QStringLiteral("data"));
        QDir().mkpath(data);
        CAppFixture::WriteBytes(data + QStringLiteral("/mine.lld"), "x");
        struct {
            QString initial;
            bool docsExist;
            QString folder, name;
        } cases[] = {
            {data, false, data, {}},
            {data + "/mine.lld", false, data, "mine.lld"},
            {data + "/new.lld", false, data, "new.lld"}, // a proposed name
            {docs, false, home, {}},                     // Documents is missing
            {docs, true, docs, {}},                      // ... and is there
            {docs + "/ScoreData.lld", false, home, "ScoreData.lld"},
            {dir.filePath("gone/folder"), true, docs, {}}, // the data folder is gone
            {{}, true, docs, {}},
            {{}, false, home, {}},
        };
        // The same Documents folder serves every case, so it is created or removed each time. For
        // example, case five creates it and case six removes it again.
        for (const auto& c : cases) {
            if (c.docsExist)
                QDir().mkpath(docs);
            else
                QDir(docs).removeRecursively();
            CFileRequest req;
            req.initialPath = c.initial;
            const CFileStart s = CFileChooser::StartOf(req, docs, home);
            // The expected folder is cleaned too, because the folder strings in the table are
            // built by plain concatenation.
            QCOMPARE(s.folder, QDir::cleanPath(c.folder));
            QCOMPARE(s.fileName, c.name);
        }
    }

    void theOpenDialogShowsNoFolderNameAsFileName() {
        QTemporaryDir dir;
        CFileRequest req;
        req.kind = CFileRequest::EKind::Open;
        req.caption = QStringLiteral("開く");
        req.initialPath = dir.filePath(QStringLiteral("Documents")); // not there
        // The filter uses the "label|pattern|label|pattern||" form, ending with a double bar.
        req.filter =
            QStringLiteral("LinksLedgerファイル (*.lld)|*.lld|すべてのファイル (*.*)|*.*||");
        req.mustExist = true;
        // The "?" start value makes the name check fail when no file-name field was found at all.
        QString shownName = QStringLiteral("?"), shownFolder;
        // Rejecting the dialog must make Choose return false. The shown start folder must still be
        // a real directory, even though the requested Documents folder does not exist.
        OnNextDialog([&](QDialog* dlg) {
            auto* fd = qobject_cast<QFileDialog*>(dlg);
            QVERIFY(fd);
            shownFolder = fd->directory().absolutePath();
            if (auto* edit = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                shownName = edit->text();
            fd->reject();
        });
        QVERIFY(!CFileChooser::Choose(nullptr, req));
        QCOMPARE(shownName, QString());
        QVERIFY(QFileInfo(shownFolder).isDir());
    }

    void helpWindowFollowsLinksBackForwardAndFinds() {
        QVERIFY(QFileInfo::exists(HelpIndex()));
        QWidget owner;
        // Show must return the existing window when it is called again for the same owner.
        CHelpWindow* w = CHelpWindow::Show(&owner, HelpIndex());
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(CHelpWindow::Show(&owner, HelpIndex()), w); // one window per owner
        QTextBrowser* b = w->Browser();
        QCOMPARE(b->source(), QUrl::fromLocalFile(HelpIndex()));
        QVERIFY(b->toPlainText().contains(QStringLiteral("LinksLedger")));

        // A link to the menu page, then back and forward.
        const QString menus = QDir::cleanPath(kHelpSource + QStringLiteral("/menus.htm"));
        // Emitting the signal stands for a click on the link. The relative "menus.htm" must
        // resolve against the folder of the current page.
        emit b->anchorClicked(QUrl(QStringLiteral("menus.htm")));
        QCOMPARE(b->source(), QUrl::fromLocalFile(menus));
        auto* back = w->findChild<QAction*>(QStringLiteral("helpBack"));
        auto* forward = w->findChild<QAction*>(QStringLiteral("helpForward"));
        QVERIFY(back->isEnabled());
        back->trigger();
        QCOMPARE(b->source(), QUrl::fromLocalFile(HelpIndex()));
        QVERIFY(forward->isEnabled());
        // Alt+Right is the keyboard route to the forward action; back was triggered directly
        // above.
        QTest::keyClick(w, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(b->source(), QUrl::fromLocalFile(menus));

        // Search in the page by keys: Ctrl+F, a word, Enter; a missing word says so.
        QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
        auto* find = w->findChild<QLineEdit*>(QStringLiteral("helpFind"));
        QVERIFY(find->hasFocus());
        QTest::keyClicks(find, QStringLiteral("CSV"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(b->textCursor().selectedText(), QStringLiteral("CSV"));
        find->clear();
        TypeText(find, QStringLiteral("存在しない言葉"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("helpFindStatus"))->text(),
                 QStringLiteral("見つかりません"));
        find->clear();
        TypeText(find, QStringLiteral("ステータスバー"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(b->textCursor().selectedText(), QStringLiteral("ステータスバー"));

        // Web pages and mail go to the desktop.
        CShellRecorder shell;
        // A link with a web scheme goes through the desktop shell, and the browser stays on the
        // menus page.
        emit b->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
        QCOMPARE(shell.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))});
        QCOMPARE(b->source(), QUrl::fromLocalFile(menus));
    }

    // Links with a scheme (web or mail) are skipped. A link with only a fragment refers to its own
    // page. Each target file must exist, and each fragment must appear as id="…" in the target. At
    // least two pages must be read, so a wrong or empty folder cannot pass without checking
    // anything.
    void everyLinkOfTheHelpPagesLeadsToAPageAndPlace() {
        QDirIterator it(kHelpSource, {QStringLiteral("*.htm")});
        int pages = 0;
        const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
        while (it.hasNext()) {
            const QString page = it.next();
            ++pages;
            const QString html = QString::fromUtf8(CAppFixture::ReadBytes(page));
            for (auto m = href.globalMatch(html); m.hasNext();) {
                const QUrl link(m.next().captured(1));
                if (!link.scheme().isEmpty()) continue; // web pages and mail
                const QString target =
                    link.path().isEmpty() ? page : QFileInfo(page).dir().filePath(link.path());
                QVERIFY2(QFileInfo::exists(target), qPrintable(page + " -> " + link.toString()));
                if (link.hasFragment()) {
                    const QString targetHtml = QString::fromUtf8(CAppFixture::ReadBytes(target));
                    QVERIFY2(targetHtml.contains(QStringLiteral("id=\"%1\"").arg(link.fragment())),
                             qPrintable(page + " -> " + link.toString()));
                }
            }
        }
        QVERIFY(pages >= 2);
    }

    void theHelpCommandOpensTheHelpWindow() {
        CAppFixture f;
        QVERIFY(f.Start());
        // The command looks for the help pages in a "Help" folder next to the program, so the test
        // builds one there. The test removes it again right after the command, and the source is
        // then compared only as a URL.
        const QString helpDir = QCoreApplication::applicationDirPath() + "/Help";
        QDir().mkpath(helpDir);
        QFile::copy(HelpIndex(), helpDir + "/index.htm");
        f.Frame().RunCommand(cmd::kHelpIndex);
        QDir(helpDir).removeRecursively();
        auto* w = f.Frame().findChild<CHelpWindow*>();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->Browser()->source(), QUrl::fromLocalFile(helpDir + "/index.htm"));
        // The help is shown in the program's own window: nothing is handed to the desktop and no
        // message appears.
        QVERIFY(f.shell.opened.isEmpty());
        QVERIFY(f.messages.shown.isEmpty());
    }

    void aFailedHandOverNamesWhatCouldNotBeOpened() {
        CMessageRecorder messages;
        // SetHandler returns the previous handler, which is put back below. The replacement
        // reports every hand-over as failed.
        auto old = CDesktopShell::SetHandler([](const QUrl&) { return false; });
        QTemporaryDir dir;
        QVERIFY(!CDesktopShell::OpenPath(dir.path()));
        QVERIFY(!CDesktopShell::Open(QUrl(QStringLiteral("https://example.org/links"))));
        QVERIFY(!CDesktopShell::Open(QUrl(QStringLiteral("mailto:help@example.org?subject=x"))));
        CDesktopShell::SetHandler(std::move(old));
        // Each of the three failures shows an error message of its own. The folder message shows
        // the path with native separators after a blank line; the other two messages name the web
        // address and the mail address they could not open.
        QCOMPARE(messages.shown.size(), 3);
        for (const auto& m : messages.shown)
            QCOMPARE(m.icon, EMsgIcon::Error);
        QCOMPARE(messages.shown[0].text, QStringLiteral("フォルダを開けませんでした。\n\n") +
                                             QDir::toNativeSeparators(dir.path()));
        QVERIFY(messages.shown[1].text.contains(QStringLiteral("https://example.org/links")));
        QVERIFY(messages.shown[2].text.contains(QStringLiteral("help@example.org")));
    }

    void qtsOwnDialogsSpeakJapanese() {
        // The test fails with an explicit hint when Qt's Japanese translation files are missing,
        // instead of with mismatched texts.
        QVERIFY2(InstallQtTranslations(*QCoreApplication::instance()),
                 "Qt's Japanese translations (qt6-translations-l10n) are not installed");
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
        QFileDialog fd(nullptr, QStringLiteral("開く"));
        // Qt's own widget dialog is forced, so the labels come from Qt's translations and not from
        // a platform dialog.
        fd.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(fd.labelText(QFileDialog::Reject), QStringLiteral("キャンセル"));
        QVERIFY(fd.labelText(QFileDialog::LookIn) != QStringLiteral("Look in:"));
    }
};

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
