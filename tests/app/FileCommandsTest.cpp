// The document's file commands through the main window: new, open, save, save as, append,
// the save question, dropped files and the messages of failed reads and writes.
#include "app/shell/Commands.h"
#include "app/shell/InstallPaths.h"
#include "app/shell/RoundListModel.h"
#include "support/AppFixture.h"
#include "support/Builders.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;
using ll::test::MakeHalf;
using ll::test::MakeRound;
using ll::test::Nine;

namespace {

// Adds one round per day of May 2024. The last nine holes score d % 5 + 4 each, so day 3 gives 7
// and day 20 gives 4. Every round is inserted by date and then added to the dictionaries.
CGolfDoc DocWithRounds(std::initializer_list<int> days, const char* course = "テストコース") {
    CGolfDoc doc;
    for (int d : days) {
        CScore r = MakeRound(
            2024, 5, d, course,
            {MakeHalf("ＯＵＴ", Nine(4), Nine(5)), MakeHalf("ＩＮ", Nine(4), Nine(d % 5 + 4))});
        doc.InsertRoundByDate(r);
        doc.AddRoundToDictionaries(r);
    }
    return doc;
}

// Reads the shown text of a list cell; column 1 holds the date as "YYYY-MM-DD".
QString Cell(CAppFixture& f, int row, int column) {
    return f.View().Model()->index(row, column).data().toString();
}

} // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    // A ScoreData.lld already exists in Documents. The program still starts with an empty, unnamed
    // document that only shows that default name in its title.
    void newDocumentAsksWhereToSaveEvenWhenScoreDataExists() {
        CAppFixture f;
        const QString existing = f.env.documents + "/ScoreData.lld";
        CAppFixture::WriteDataFile(existing, DocWithRounds({1, 2}));
        const QByteArray before = CAppFixture::ReadBytes(existing);
        QVERIFY(f.Start());
        QCOMPARE(f.Frame().windowTitle(), QStringLiteral("ScoreData.lld[*] - LinksLedger"));
        QVERIFY(f.Doc().rounds.empty());

        // Cancelled: nothing is written over the existing file.
        f.Frame().RunCommand(cmd::kFileSave);
        QCOMPARE(f.files.requests.size(), 1);
        QCOMPARE(f.files.requests[0].kind, CFileRequest::EKind::Save);
        QCOMPARE(f.files.requests[0].initialPath, existing);
        QCOMPARE(CAppFixture::ReadBytes(existing), before);

        const QString chosen = f.Path("Documents/mine.lld");
        f.files.answers.push_back(chosen);
        f.Frame().RunCommand(cmd::kFileSave);
        QVERIFY(QFileInfo::exists(chosen));
        QCOMPARE(f.Frame().windowTitle(), QStringLiteral("mine.lld[*] - LinksLedger"));
        QVERIFY(!f.Doc().IsModified());
        QCOMPARE(f.messages.shown.size(), 0);

        // Named now: the next save writes without asking, and keeps the previous file.
        f.Frame().RunCommand(cmd::kFileSave);
        QCOMPARE(f.files.requests.size(), 2);
        QVERIFY(QFileInfo::exists(chosen + ".bak"));
    }

    void openShowsTheRoundsNewestFirstAndSaveWritesThem() {
        CAppFixture f;
        const QString path = f.Path("a.lld");
        // The days are written in the order 3, 20, 11. The list must show them newest first: 20 at
        // row 0 and 3 at row 2.
        CAppFixture::WriteDataFile(path, DocWithRounds({3, 20, 11}));
        QVERIFY(f.Start());
        f.files.answers.push_back(path);
        f.Frame().RunCommand(cmd::kFileOpen);
        QCOMPARE(f.files.requests.back().filter,
                 QStringLiteral("LinksLedgerファイル (*.lld)|*.lld|すべてのファイル (*.*)|*.*||"));
        QVERIFY(f.files.requests.back().mustExist);
        QCOMPARE(f.Doc().rounds.size(), std::size_t(3));
        QCOMPARE(f.View().Model()->rowCount(), 3);
        QCOMPARE(Cell(f, 0, 1), QStringLiteral("2024-05-20"));
        QCOMPARE(Cell(f, 2, 1), QStringLiteral("2024-05-03"));
        QCOMPARE(f.Frame().windowTitle(), QStringLiteral("a.lld[*] - LinksLedger"));

        // Delete the newest round and save over the file.
        f.View().selectRow(0);
        f.messages.answers.push_back(EMsgAnswer::Yes);
        f.Frame().RunCommand(cmd::kRoundDelete);
        QVERIFY(f.Doc().IsModified());
        QVERIFY(f.Frame().isWindowModified());
        f.Frame().RunCommand(cmd::kFileSave);
        QVERIFY(!f.Doc().IsModified());
        CGolfDoc reread;
        QVERIFY(LoadDocumentFile(reread, path.toStdString(), false).ok());
        QCOMPARE(reread.rounds.size(), std::size_t(2));
        // The file stores rounds oldest first, so after the delete the rounds are the 3rd and then
        // the 11th.
        QCOMPARE(reread.rounds[1].date, MakeDateKey(2024, 5, 11));
    }

    // "newer version" writes "V999" over four bytes at offset 16 of a valid store. "cut short"
    // drops the last 30 bytes. "missing" writes no file at all, so its bytes stay empty.
    void failedOpenKeepsTheDocumentAndItsName_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        CGolfDoc other = DocWithRounds({7});
        const std::string good = StoreDocument(other);
        QByteArray newer = QByteArray::fromStdString(good);
        newer.replace(16, 4, "V999");
        QTest::newRow("not a data file") << QByteArray("this is a text file, not a data file\n")
                                         << int(EFileStatus::WrongFormat);
        QTest::newRow("newer version") << newer << int(EFileStatus::NewerVersion);
        QTest::newRow("cut short") << QByteArray::fromStdString(good.substr(0, good.size() - 30))
                                   << int(EFileStatus::Damaged);
        QTest::newRow("missing") << QByteArray() << int(EFileStatus::CannotOpen);
    }
    // A delete first makes the open document modified. Then No answers the save question. So two
    // messages are expected: that question and the error, which is the status text, a blank line
    // and the path.
    void failedOpenKeepsTheDocumentAndItsName() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        CAppFixture f;
        const QString good = f.Path("good.lld"), bad = f.Path("bad.lld");
        CAppFixture::WriteDataFile(good, DocWithRounds({1, 2}));
        if (status != int(EFileStatus::CannotOpen)) CAppFixture::WriteBytes(bad, bytes);
        QVERIFY(f.Start({good}));
        f.View().selectRow(0);
        f.messages.answers.push_back(EMsgAnswer::Yes);
        f.Frame().RunCommand(cmd::kRoundDelete);
        QVERIFY(f.Doc().IsModified());

        f.messages.Clear();
        f.messages.answers.push_back(EMsgAnswer::No); // do not save before opening
        f.files.answers.push_back(bad);
        f.Frame().RunCommand(cmd::kFileOpen);
        QCOMPARE(f.messages.shown.size(), 2);
        QCOMPARE(f.messages.shown[1].icon, EMsgIcon::Error);
        QCOMPARE(f.messages.shown[1].text,
                 QString::fromUtf8(FileStatusMessage(EFileStatus(status))) + "\n\n" + bad);
        // The failed open keeps the old path, round count, modified flag and title.
        QCOMPARE(QString::fromStdString(f.Doc().PathName()), good);
        QCOMPARE(f.Doc().rounds.size(), std::size_t(1));
        QCOMPARE(f.View().Model()->rowCount(), 1);
        QVERIFY(f.Doc().IsModified());
        QCOMPARE(f.Frame().windowTitle(), QStringLiteral("good.lld[*] - LinksLedger"));

        // Saving now writes the good file's name, never the rejected one.
        f.Frame().RunCommand(cmd::kFileSave);
        // The rejected file's bytes must be exactly what the test wrote; for the "missing" row
        // that is empty bytes.
        QCOMPARE(CAppFixture::ReadBytes(bad), bytes);
        CGolfDoc reread;
        QVERIFY(LoadDocumentFile(reread, good.toStdString(), false).ok());
        QCOMPARE(reread.rounds.size(), std::size_t(1));
    }

    void saveQuestionBeforeNew() {
        CAppFixture f;
        const QString path = f.Path("a.lld");
        CAppFixture::WriteDataFile(path, DocWithRounds({1, 2, 3}));
        QVERIFY(f.Start({path}));
        f.View().selectRow(0);
        f.messages.answers.push_back(EMsgAnswer::Yes);
        f.Frame().RunCommand(cmd::kRoundDelete);

        f.messages.Clear();
        // Cancel at the save question stops the new document: the deleted round stays deleted, but
        // nothing else changes.
        f.messages.answers.push_back(EMsgAnswer::Cancel);
        f.Frame().RunCommand(cmd::kFileNew);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, QStringLiteral("a.lld への変更を保存しますか?"));
        QCOMPARE(f.messages.shown[0].buttons, EMsgButtons::YesNoCancel);
        QCOMPARE(f.Doc().rounds.size(), std::size_t(2)); // cancelled: still the same document

        // Yes saves a.lld first, with two rounds, and only then creates the new document.
        f.messages.answers.push_back(EMsgAnswer::Yes);
        f.Frame().RunCommand(cmd::kFileNew);
        QVERIFY(f.Doc().rounds.empty());
        QCOMPARE(f.Frame().windowTitle(), QStringLiteral("ScoreData.lld[*] - LinksLedger"));
        CGolfDoc reread;
        QVERIFY(LoadDocumentFile(reread, path.toStdString(), false).ok());
        QCOMPARE(reread.rounds.size(), std::size_t(2)); // "Yes" saved it first
        // The companion groups of a new document.
        QCOMPARE(f.Doc().members.size(), std::size_t(4));
    }

    void appendPutsRoundsAfterThoseOfTheSameDate() {
        CAppFixture f;
        const QString base = f.Path("base.lld"), other = f.Path("other.lld");
        // Both files have a round on the 5th. The appended round must land at index 1, after
        // base's round of the same date and before the 9th.
        CAppFixture::WriteDataFile(base, DocWithRounds({5, 9}, "ベース"));
        CAppFixture::WriteDataFile(other, DocWithRounds({5}, "追加分"));
        QVERIFY(f.Start({base}));
        f.files.answers.push_back(other);
        f.Frame().RunCommand(cmd::kAppend);
        // The append filter uses half-width katakana without spaces, unlike the open filter.
        QCOMPARE(f.files.requests.back().filter,
                 QStringLiteral("LinksLedgerﾌｧｲﾙ(*.lld)|*.lld|すべてのﾌｧｲﾙ(*.*)|*.*||"));
        QCOMPARE(f.Doc().rounds.size(), std::size_t(3));
        QCOMPARE(f.Doc().rounds[1].course, ll::test::S("追加分"));
        // Append keeps the document's own file name and marks it as modified.
        QCOMPARE(QString::fromStdString(f.Doc().PathName()), base);
        QVERIFY(f.Doc().IsModified());
        QCOMPARE(f.View().Model()->rowCount(), 3);
        QCOMPARE(Cell(f, 0, 1), QStringLiteral("2024-05-09"));

        // A file that cannot be read adds nothing.
        const QString bad = f.Path("bad.lld");
        CAppFixture::WriteBytes(bad, "nothing of ours, just some text here");
        f.files.answers.push_back(bad);
        f.Frame().RunCommand(cmd::kAppend);
        QCOMPARE(f.Doc().rounds.size(), std::size_t(3));
        QCOMPARE(f.messages.shown.back().text,
                 QString::fromUtf8(FileStatusMessage(EFileStatus::WrongFormat)) + "\n\n" + bad);
    }

    void failedSaveNamesTheInstallPrefixOrAsksForAnotherFolder_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("advice");
        const QString prefix = InstallPrefix();
        // A path below the install prefix gets advice that names the prefix. The same prefix in
        // upper case is not treated as the prefix, so it gets the general advice.
        QTest::newRow("below the prefix") << prefix + "/no-such-folder-ll/a.lld"
                                          << prefix + "フォルダには書き込みが出来ませんので、\nDocu"
                                                      "mentsフォルダなどに保存して下さい。";
        QTest::newRow("prefix in other case")
            << prefix.toUpper() + "/no-such-folder-ll/a.lld"
            << QStringLiteral("フォルダを変更して保存して下さい。");
        QTest::newRow("elsewhere")
            << "/no-such-folder-ll/a.lld" << QStringLiteral("フォルダを変更して保存して下さい。");
    }
    void failedSaveNamesTheInstallPrefixOrAsksForAnotherFolder() {
        QFETCH(QString, path);
        QFETCH(QString, advice);
        CAppFixture f;
        const QString good = f.Path("a.lld");
        CAppFixture::WriteDataFile(good, DocWithRounds({1, 2}));
        QVERIFY(f.Start({good}));
        f.View().selectRow(0);
        f.messages.answers.push_back(EMsgAnswer::Yes);
        f.Frame().RunCommand(cmd::kRoundDelete);
        f.messages.Clear();
        f.files.answers.push_back(path);
        // Saving as into a folder that does not exist shows two messages. The first is an error
        // whose last line gives the cause after the path. The second, with only OK, is the advice.
        // The document stays modified under its old name.
        f.Frame().RunCommand(cmd::kFileSaveAs);
        QCOMPARE(f.messages.shown.size(), 2);
        QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Error);
        // The cause follows the path.
        QVERIFY2(f.messages.shown[0].text.endsWith(path + "\n保存先のフォルダがありません。"),
                 qPrintable(f.messages.shown[0].text));
        QCOMPARE(f.messages.shown[1].text, advice);
        QCOMPARE(f.messages.shown[1].buttons, EMsgButtons::Ok);
        QVERIFY(f.Doc().IsModified());
        QCOMPARE(QString::fromStdString(f.Doc().PathName()), good);
    }

    void recentFileEntriesOpenTheirFilesAndForgetMissingOnes() {
        CAppFixture f;
        const QString a = f.Path("a.lld"), b = f.Path("b.lld");
        CAppFixture::WriteDataFile(a, DocWithRounds({1}));
        CAppFixture::WriteDataFile(b, DocWithRounds({2, 3}));
        QVERIFY(f.Start({a}));
        f.files.answers.push_back(b);
        f.Frame().RunCommand(cmd::kFileOpen);
        // The recent-file actions are named "command" plus the command number; entry n uses
        // kFileMru1 + n - 1.
        QAction* first =
            f.Frame().findChild<QAction*>(QStringLiteral("command%1").arg(cmd::kFileMru1));
        QAction* second =
            f.Frame().findChild<QAction*>(QStringLiteral("command%1").arg(cmd::kFileMru1 + 1));
        // After opening b.lld it heads the list, and a.lld moves to the second entry; "&1 " and
        // "&2 " are their mnemonics.
        QCOMPARE(first->text(), "&1 " + b);
        QCOMPARE(second->text(), "&2 " + a);
        // Opening a.lld from the second entry moves it to the front, so the second entry now holds
        // b.lld.
        second->trigger();
        QCOMPARE(QString::fromStdString(f.Doc().PathName()), a);
        QCOMPARE(f.app->Settings().recentFiles[0], a.toStdString());

        QFile::remove(b);
        // A missing file gives one message, empties its slot in the settings and hides its action.
        second->trigger(); // b.lld, now gone
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.app->Settings().recentFiles[1], std::string());
        QVERIFY(!second->isVisible());
    }

    void droppedFileIsOpened() {
        CAppFixture f;
        const QString path = f.Path("dropped.lld");
        CAppFixture::WriteDataFile(path, DocWithRounds({4, 6}));
        QVERIFY(f.Start());
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        // The drag-enter must be accepted first, or the window would never get the drop.
        QApplication::sendEvent(&f.Frame(), &enter);
        QVERIFY(enter.isAccepted());
        // Dropping the file's URL opens it: the path changes and both of its rounds are listed.
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.Frame(), &drop);
        QCOMPARE(QString::fromStdString(f.Doc().PathName()), path);
        QCOMPARE(f.View().Model()->rowCount(), 2);
    }
};

QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
