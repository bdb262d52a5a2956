// The JGA and FGOLF dialogs, driven through their menu commands on the document behind the
// handicap golden files (the files linksledger-cli writes for the same rounds and options).
#include "app/handicap/FGolfNotice.h"
#include "app/handicap/OpenWritten.h"
#include "app/shell/Commands.h"
#include "app/shell/QtText.h"
#include "app/shell/TextViewer.h"
#include "core/handicap/FGolfDeclaration.h"
#include "core/roundlist/RoundList.h"
#include "support/AppFixture.h"
#include "support/HandicapFixtures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <cerrno>
#include <cstring>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;

namespace {

// Reads a golden file from the handicap folder under LL_TEST_DATA_DIR. The name is taken as
// Latin-1, and the bytes are compared exactly with what a dialog writes, so any difference in
// encoding or line endings fails the comparison.
QByteArray Golden(const char* name) {
    return CAppFixture::ReadBytes(QStringLiteral(LL_TEST_DATA_DIR "/handicap/") +
                                  QString::fromLatin1(name));
}

// Looks a widget up by its objectName. A missing child only logs a warning naming it and returns
// null, so when the caller then uses the result, the log already shows which widget was not found.
template <class T> T* Child(QWidget* parent, const QString& name) {
    T* w = parent->findChild<T*>(name);
    if (!w) qWarning("no child %s", qPrintable(name));
    return w;
}

// Gives the address of each round in the caller's vector. The pointers stay valid only while that
// vector is neither resized nor destroyed, which holds for the single call that uses them.
std::vector<const CScore*> Ptrs(const std::vector<CScore>& rounds) {
    std::vector<const CScore*> p;
    for (const CScore& r : rounds)
        p.push_back(&r);
    return p;
}

// Runs a command whose modal dialog act drives; a dialog that act leaves open (a failed check
// inside it returns early) is closed. False when no dialog came up.
bool RunWithDialog(CAppFixture& f, int command, const std::function<void(QDialog*)>& act) {
    // Set only by the hook, so it stays false when the command shows just a message, or nothing,
    // instead of a dialog.
    bool seen = false;
    // The hook is registered before RunCommand, so it is in place when the modal dialog opens, and
    // act runs while that dialog's event loop is running.
    OnNextDialog([&](QDialog* dlg) {
        seen = true;
        // QPointer becomes null if act closed and deleted the dialog. Rejecting only a live,
        // visible dialog means a QVERIFY that fails inside act, and returns early from the lambda,
        // cannot leave a modal loop blocking RunCommand.
        QPointer<QDialog> guard(dlg);
        act(dlg);
        if (guard && guard->isVisible()) guard->reject();
    });
    // Returns only after the dialog has closed, so the caller's checks see the final files,
    // settings and document.
    f.Frame().RunCommand(command);
    return seen;
}

// Replaces the whole text of a field by typing, as a user would.
void Retype(QLineEdit* edit, const QString& text) {
    // Selecting everything first lets one Backspace clear the field. The text then goes through
    // the widget's key handling, so validators and byte limits apply as they would for a user,
    // which setText would bypass; the byte-limit test relies on this.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    TypeText(edit, text);
}

// A round on the golden files' courses, its FGOLF values worked out with the given handicap.
CScore FgolfRound(int day, const char* front, const char* back, int handicap) {
    // Builds the round on the fixture's course with two halves, each with its par table and a
    // yardage (3200 and 3300), so the round has the total distance the FGOLF checks ask for.
    CScore r =
        ll::test::MakeRound(2024, 2, day, "ABC Golf Club",
                            {ll::test::HandicapHalf("東", ll::test::kHandicapParFront, front, 3200),
                             ll::test::HandicapHalf("西", ll::test::kHandicapParBack, back, 3300)});
    // The handicap is set before ComputeFgolfValues because that call derives the round's FGOLF
    // values from it.
    r.fgolfHandicap = static_cast<std::int16_t>(handicap);
    r.ComputeFgolfValues(0);
    return r;
}

} // namespace

// Each slot builds its own CAppFixture. Only dataFile_ and opened_ live on the test object; Start
// resets opened_ and installs the open handler, and cleanup removes that handler after every slot.
class HandicapDialogsTest : public QObject {
    Q_OBJECT

    // Starts the program on a data file in its own folder, holding doc.
    void Start(CAppFixture& f, const CGolfDoc& doc) {
        // A fixed today makes the two-year card window start from 2024-03-01; one test later moves
        // it to 2030 so that every card falls outside the window.
        f.today = CDate{2024, 3, 1};
        // The data file sits in its own Data folder, so output names resolved beside it land there
        // and not in the fixture's root folder.
        QDir(f.dir.path()).mkpath(QStringLiteral("Data"));
        dataFile_ = f.Path(QStringLiteral("Data/score.lld"));
        CAppFixture::WriteDataFile(dataFile_, doc);
        QVERIFY(f.Start({dataFile_}));
        f.Frame().show();
        // The handler records each written path instead of opening it, so tests can check which
        // file would be shown and how many times. It captures this, which is why cleanup clears
        // it.
        opened_.clear();
        SetOpenWrittenHandler(
            [this](QWidget*, CLinksLedgerApp&, const QString& path) { opened_ << path; });
    }
    // Gives the absolute folder of the data file joined with name, which is where a bare output
    // name from the dialogs resolves to.
    QString DataPath(const char* name) const {
        return QFileInfo(dataFile_).absolutePath() + QLatin1Char('/') + QString::fromUtf8(name);
    }

    QString dataFile_;
    QStringList opened_;

  private slots:
    // Runs after every slot, so no later code reaches the captured this or a stale opened_.
    void cleanup() { SetOpenWrittenHandler({}); }

    // Defaults of the JGA dialog are the detailed format, all cards and the file name Jga.txt.
    // Return in the file field takes the default button.
    void jgaCalculationWritesTheCliFilesBesideTheDataFile() {
        CAppFixture f;
        Start(f, ll::test::HandicapSampleDocument());
        // Kept so the last check can show that writing reports never saves the data file.
        const QByteArray dataBefore = CAppFixture::ReadBytes(dataFile_);

        QVERIFY(RunWithDialog(f, cmd::kJgaCalc, [&](QDialog* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("JGA HDCP"));
            QVERIFY(Child<QRadioButton>(dlg, QStringLiteral("detailed"))->isChecked());
            QVERIFY(!Child<QCheckBox>(dlg, QStringLiteral("card"))->isChecked());
            auto* file = Child<QLineEdit>(dlg, QStringLiteral("file"));
            QCOMPARE(file->text(), QStringLiteral("Jga.txt"));
            QCOMPARE(file->accessibleName(), QStringLiteral("ファイル名"));
            file->setFocus();
            // Return in a line edit triggers the dialog's default button, so this accepts the
            // dialog with its defaults.
            QTest::keyClick(file, Qt::Key_Return);
        }));
        QCOMPARE(CAppFixture::ReadBytes(DataPath("Jga.txt")), Golden("JgaDetailed.txt"));
        QCOMPARE(opened_, QStringList{DataPath("Jga.txt")});
        QVERIFY(f.messages.shown.isEmpty());
        QVERIFY(!f.Doc().IsModified()); // the estimate is stored only in the file

        // The simple format chosen by its mnemonic, written under another name.
        QVERIFY(RunWithDialog(f, cmd::kJgaCalc, [&](QDialog* dlg) {
            // Alt mnemonics reach only the active window, so the test waits for activation before
            // sending Alt+S.
            dlg->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dlg));
            QTest::keyClick(dlg, Qt::Key_S, Qt::AltModifier);
            // A mnemonic clicks its button the way a click is animated.
            QTRY_VERIFY(Child<QRadioButton>(dlg, QStringLiteral("simple"))->isChecked());
            Retype(Child<QLineEdit>(dlg, QStringLiteral("file")), QStringLiteral("簡易.txt"));
            QTest::keyClick(dlg->focusWidget(), Qt::Key_Return);
        }));
        QCOMPARE(CAppFixture::ReadBytes(DataPath("簡易.txt")), Golden("JgaSimple.txt"));
        // The simple format just chosen is remembered as mode 1, and the name typed is remembered
        // for the next run.
        QCOMPARE(f.app->Settings().jga.mode, 1);
        QCOMPARE(FromNativePath(f.app->Settings().jga.file), QStringLiteral("簡易.txt"));
        // After two reports, the data file on disk still has its starting bytes.
        QCOMPARE(CAppFixture::ReadBytes(dataFile_), dataBefore);
    }

    void outputNamesResolveAgainstTheDocumentsFolder() {
        CAppFixture f;
        QVERIFY(f.Start()); // a new document: its folder is Documents
        // A bare name is joined to the document's folder, and "sub/../" is collapsed away, while
        // an absolute path comes back unchanged.
        QCOMPARE(ResolveOutputPath(*f.app, QStringLiteral("Jga.txt")),
                 f.env.documents + QStringLiteral("/Jga.txt"));
        QCOMPARE(ResolveOutputPath(*f.app, QStringLiteral("sub/../FGolf.txt")),
                 f.env.documents + QStringLiteral("/FGolf.txt"));
        QCOMPARE(ResolveOutputPath(*f.app, f.Path(QStringLiteral("x/Jga.txt"))),
                 f.Path(QStringLiteral("x/Jga.txt")));
    }

    // With only submitted cards counted, nine rounds remain, one short of the ten needed, so OK
    // warns and keeps the dialog open.
    void jgaCalculationNeedsTenQualifyingRounds() {
        CAppFixture f;
        Start(f, ll::test::HandicapSampleDocument());
        bool stayedOpen = false;
        QVERIFY(RunWithDialog(f, cmd::kJgaCalc, [&](QDialog* dlg) {
            // Only submitted cards: nine rounds remain.
            auto* card = Child<QCheckBox>(dlg, QStringLiteral("card"));
            card->setFocus();
            // Space toggles the focused check box, as a keyboard user would.
            QTest::keyClick(card, Qt::Key_Space);
            QTest::keyClick(Child<QPushButton>(dlg, QStringLiteral("ok")), Qt::Key_Space);
            // Read before Escape, because what is being tested is whether the dialog stayed open
            // after OK.
            stayedOpen = dlg->isVisible();
            QTest::keyClick(dlg, Qt::Key_Escape);
        }));
        QVERIFY(stayedOpen);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Warning);
        QCOMPARE(f.messages.shown[0].text,
                 QStringLiteral("ＪＧＡハンディキャップ計算には、【コースレートが入ったスコアカー"
                                "ド】が１０ラウンド以上必要です。\nスコアシートのＪＧＡ項目で、"
                                "コースレートを入力して下さい。"));
        // The refused calculation neither writes the file nor asks to open it.
        QVERIFY(!QFile::exists(DataPath("Jga.txt")));
        QVERIFY(opened_.isEmpty());
    }

    void jgaWithoutCardsOfTheLastTwoYearsNamesTheOptionThatTakesOlderOnes() {
        CAppFixture f;
        Start(f, ll::test::HandicapSampleDocument());
        // Moved after Start, so only the calculation sees the later date.
        f.today = CDate{2030, 3, 1}; // every card is older than two years
        bool stayedOpen = false;
        QVERIFY(RunWithDialog(f, cmd::kJgaCalc, [&](QDialog* dlg) {
            dlg->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dlg));
            // With default options, every card is older than two years, so OK warns instead of
            // writing.
            QTest::keyClick(Child<QPushButton>(dlg, QStringLiteral("ok")), Qt::Key_Space);
            stayedOpen = dlg->isVisible();
            QCOMPARE(f.messages.shown.size(), 1);
            QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Warning);
            QCOMPARE(f.messages.shown[0].text,
                     QStringLiteral("過去２年以内のスコアカードがありません。\n２年を経過したカード"
                                    "も計算に使うには、「2年を経過したｶｰﾄﾞも対象に含める」をチェ"
                                    "ックして下さい。"));
            // The focus waits on that option; checking it writes the file.
            auto* year = Child<QCheckBox>(dlg, QStringLiteral("year"));
            // After the warning, the dialog puts focus on the option that lets older cards count.
            QCOMPARE(QApplication::focusWidget(), year);
            QTest::keyClick(year, Qt::Key_Space);
            // The second OK succeeds and shows no further message.
            QTest::keyClick(Child<QPushButton>(dlg, QStringLiteral("ok")), Qt::Key_Space);
        }));
        QVERIFY(stayedOpen);
        // Still a single message: the successful second run added none.
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(QFile::exists(DataPath("Jga.txt")));
    }

    void fgolfFirstThenRevisedDeclarationStoreTheirValues() {
        CAppFixture f;
        Start(f, ll::test::HandicapSampleDocument());
        const QByteArray dataBefore = CAppFixture::ReadBytes(dataFile_);

        QVERIFY(RunWithDialog(f, cmd::kFgolfDeclare, [&](QDialog* dlg) {
            // With no handicap declared yet, the command opens the first declaration, which has
            // five course rows: course5 exists and course6 does not.
            QCOMPARE(dlg->windowTitle(), QStringLiteral("FGOLF 初回申告"));
            QVERIFY(Child<QLineEdit>(dlg, QStringLiteral("course5")));
            QVERIFY(!dlg->findChild<QLineEdit*>(QStringLiteral("course6")));
            auto* course = Child<QLineEdit>(dlg, QStringLiteral("course1"));
            QCOMPARE(course->accessibleName(), QStringLiteral("ｺｰｽ名（全角7文字まで） 1"));
            // Each round with its date and the differential the declaration gives it (two
            // rounds on one course told apart), and the handicap before anything is written.
            auto label = [&](const QString& name) { return Child<QLabel>(dlg, name)->text(); };
            QCOMPARE(label(QStringLiteral("date3")), QStringLiteral("2023/08/20"));
            QCOMPARE(label(QStringLiteral("differential3")), QStringLiteral("9.8"));
            QCOMPARE(label(QStringLiteral("date5")), QStringLiteral("2024/02/11"));
            QCOMPARE(label(QStringLiteral("differential5")), QStringLiteral("11.8"));
            // Two rounds on the same course show the same full course name and are told apart by
            // date and differential.
            QCOMPARE(label(QStringLiteral("fullCourse3")), label(QStringLiteral("fullCourse5")));
            // The result is worked out in the dialog itself, since FGolf.txt does not exist yet.
            QCOMPARE(label(QStringLiteral("result")), QStringLiteral("申告するハンデ：9.3"));
            QVERIFY(!QFile::exists(DataPath("FGolf.txt")));
            QTest::keyClick(course, Qt::Key_Return);
        }));
        QCOMPARE(CAppFixture::ReadBytes(DataPath("FGolf.txt")), Golden("FGolfFirst.txt"));
        QCOMPARE(opened_, QStringList{DataPath("FGolf.txt")});
        const CGolfDoc& doc = f.Doc();
        // Handicaps are stored in tenths, so the 9.3 shown becomes 93. A first declaration sets
        // both the last and the previous handicap to it.
        QCOMPARE(doc.fgolf.lastHdcp, 93);
        QCOMPARE(doc.fgolf.prevHdcp, 93);
        QCOMPARE(doc.rounds[7].fgolfHandicap, 95);          // the provisional handicap
        QCOMPARE(doc.rounds[3].fgolfHandicap, kNoHandicap); // no yardage: not declared
        QVERIFY(doc.IsModified());
        QVERIFY(f.Frame().isWindowModified());
        // The declaration marks the document modified but does not save it.
        QCOMPARE(CAppFixture::ReadBytes(dataFile_), dataBefore); // nothing saved yet

        // Now a handicap is declared: the revised declaration. 9.3 does not improve on 9.3.
        f.Doc().SetModified(false);
        QVERIFY(RunWithDialog(f, cmd::kFgolfDeclare, [&](QDialog* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("FGOLF 改定申告"));
            QVERIFY(Child<QLineEdit>(dlg, QStringLiteral("attester10")));
            // The ten rounds with their dates and differentials, the five counted marked.
            auto label = [&](const QString& name) { return Child<QLabel>(dlg, name)->text(); };
            QCOMPARE(label(QStringLiteral("date1")), QStringLiteral("2021/12/05"));
            QCOMPARE(label(QStringLiteral("differential1")), QStringLiteral("15.3"));
            // The trailing " *" marks a differential that is counted in the result.
            QCOMPARE(label(QStringLiteral("differential2")), QStringLiteral("12.0 *"));
            QCOMPARE(label(QStringLiteral("date10")), QStringLiteral("2024/02/11"));
            QCOMPARE(label(QStringLiteral("result")),
                     QStringLiteral("改定後のハンデ：9.3（現在 9.3）　1.0以上良くならないため、"
                                    "登録されているハンデは変わりません。"));
            QTest::keyClick(Child<QLineEdit>(dlg, QStringLiteral("file")), Qt::Key_Return);
        }));
        QCOMPARE(CAppFixture::ReadBytes(DataPath("FGolf.txt")), Golden("FGolfRevised.txt"));
        QCOMPARE(doc.fgolf.lastHdcp, 93);
        // A revision that does not improve the handicap by at least 1.0 stores nothing, so the
        // document stays unmodified.
        QVERIFY(!doc.IsModified());

        // Against a last handicap of 10.5 the revised 9.3 is the new one.
        f.Doc().fgolf.lastHdcp = 105;
        // Accepting directly has the same effect as pressing Return.
        QVERIFY(RunWithDialog(f, cmd::kFgolfDeclare, [&](QDialog* dlg) { dlg->accept(); }));
        QCOMPARE(doc.fgolf.lastHdcp, 93);
        // The replaced value moves into prevHdcp.
        QCOMPARE(doc.fgolf.prevHdcp, 105);
        QVERIFY(doc.IsModified());
        QVERIFY(f.messages.shown.isEmpty());
    }

    void declarationTakesTheEditedNamesWithinTheirByteLimits() {
        CAppFixture f;
        Start(f, ll::test::HandicapSampleDocument());
        QVERIFY(RunWithDialog(f, cmd::kFgolfDeclare, [&](QDialog* dlg) {
            auto* course = Child<QLineEdit>(dlg, QStringLiteral("course2"));
            Retype(course, QStringLiteral("一二三四五六七八九十"));
            // The course field holds 18 bytes in CP932, and each of these characters takes two, so
            // the tenth character is dropped.
            QCOMPARE(course->text(), QStringLiteral("一二三四五六七八九")); // 18 bytes
            auto* attester = Child<QLineEdit>(dlg, QStringLiteral("attester2"));
            Retype(attester, QStringLiteral("abéあいうえおかき"));
            // 12 bytes are "ab" (2) plus five kana (10); the é has no CP932 form and is refused,
            // and か would make 14 bytes.
            QCOMPARE(attester->text(), QStringLiteral("abあいうえお")); // 12 bytes, CP932 only
            // Refusing the character shows one message naming it, and the dialog stays open.
            QCOMPARE(f.messages.shown.size(), 1); // the refused character is named
            QTest::keyClick(attester, Qt::Key_Return);
        }));
        const QByteArray written = CAppFixture::ReadBytes(DataPath("FGolf.txt"));
        QVERIFY(
            written.contains(QByteArray::fromStdString(Sjis(QStringLiteral("一二三四五六七")))));
        QVERIFY(written.contains(QByteArray::fromStdString(Sjis(QStringLiteral("abあいうえお")))));
        QCOMPARE(f.Doc().fgolf.lastHdcp, 93);

        // Cancel stores nothing.
        f.Doc().SetModified(false);
        // A value that no declaration here produces, so a cancel that stored anything would change
        // it.
        f.Doc().fgolf.lastHdcp = 200;
        QVERIFY(RunWithDialog(f, cmd::kFgolfDeclare,
                              [&](QDialog* dlg) { QTest::keyClick(dlg, Qt::Key_Escape); }));
        QCOMPARE(f.Doc().fgolf.lastHdcp, 200);
        QVERIFY(!f.Doc().IsModified());
    }

    void declarationNeedsEnoughRounds() {
        CAppFixture f;
        CGolfDoc doc = ll::test::HandicapSampleDocument();
        // Four rounds are too few for either declaration.
        doc.rounds.resize(4);
        Start(f, doc);
        // RunCommand still returns true when it only shows a warning and opens no dialog.
        QVERIFY(f.Frame().RunCommand(cmd::kFgolfDeclare));
        // A stored handicap switches the command to the revised declaration, which needs ten
        // rounds.
        f.Doc().fgolf.lastHdcp = 100;
        QVERIFY(f.Frame().RunCommand(cmd::kFgolfDeclare));
        // The two warnings appear in order: first the one needing five rounds with a distance,
        // then the one needing ten rounds.
        QCOMPARE(f.messages.Texts(),
                 QStringList({QStringLiteral("FGOLFハンディキャップ計算には、【総距離が入ったスコア"
                                             "カード】が５ラウンド以上必要です。\nスコアシートのF"
                                             "GOLF項目で、距離を入力して下さい。"),
                              QStringLiteral("FGOLFハンディキャップ改定申告には、スコアカードが【"
                                             "１０ラウンド】必要です。\n\nカードが１０枚たまるまで"
                                             "お待ち下さい。")}));
        QVERIFY(!QFile::exists(DataPath("FGolf.txt")));
    }

    void unwritableOutputGivesThePathAndChangesNothing() {
        CAppFixture f;
        Start(f, ll::test::HandicapSampleDocument());
        const std::vector<CScore> roundsBefore = f.Doc().rounds;
        // The data file stands where a folder is expected.
        const QString bad = dataFile_ + QStringLiteral("/out.txt");
        for (int command : {cmd::kJgaCalc, cmd::kFgolfDeclare}) {
            // Cleared on each pass so each command is judged by its own single message.
            f.messages.Clear();
            bool stayedOpen = false;
            QVERIFY(RunWithDialog(f, command, [&](QDialog* dlg) {
                Retype(Child<QLineEdit>(dlg, QStringLiteral("file")), bad);
                QTest::keyClick(dlg->focusWidget(), Qt::Key_Return);
                stayedOpen = dlg->isVisible();
            }));
            QVERIFY(stayedOpen);
            QCOMPARE(f.messages.shown.size(), 1);
            QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Error);
            const QString text = f.messages.shown[0].text;
            QVERIFY2(text.startsWith(QStringLiteral("ファイルを作成出来ません!!")),
                     qPrintable(text));
            QVERIFY2(text.contains(bad), qPrintable(text));
            // The message quotes the system's text for the error, obtained with strerror.
            QVERIFY2(text.contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))),
                     qPrintable(text));
        }
        // A failed write opens nothing and stores none of the declaration's values, and the rounds
        // and modified flag are left as they were.
        QVERIFY(opened_.isEmpty());
        QCOMPARE(f.Doc().fgolf.lastHdcp, kNoHandicap);
        QVERIFY(f.Doc().rounds == roundsBefore);
        QVERIFY(!f.Doc().IsModified());
    }

    void jgaUserDialogShowsAndStoresTheUserData() {
        CAppFixture f;
        Start(f, ll::test::HandicapSampleDocument());
        QVERIFY(RunWithDialog(f, cmd::kJgaUser, [&](QDialog* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("JGA ﾕｰｻﾞｰ情報"));
            QCOMPARE(Child<QLineEdit>(dlg, QStringLiteral("playerName"))->text(),
                     QStringLiteral("山田太郎"));
            auto* hdcp = Child<QLineEdit>(dlg, QStringLiteral("hdcp"));
            // The stored 125 tenths is shown as 12.5.
            QCOMPARE(hdcp->text(), QStringLiteral("12.5"));
            QCOMPARE(hdcp->accessibleName(), QStringLiteral("HDCP"));
            Retype(hdcp, QStringLiteral("99.9"));
            // Escape throws away the edited 99.9.
            QTest::keyClick(dlg, Qt::Key_Escape);
        }));
        QCOMPARE(f.Doc().jga.hdcp, 125);
        QVERIFY(!f.Doc().IsModified());

        QVERIFY(RunWithDialog(f, cmd::kJgaUser, [&](QDialog* dlg) {
            dlg->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dlg));
            // The label's mnemonic moves focus to its buddy field, homeCourse.
            QTest::keyClick(dlg, Qt::Key_C, Qt::AltModifier); // "ﾎｰﾑｺｰｽ(&C)"
            auto* course = Child<QLineEdit>(dlg, QStringLiteral("homeCourse"));
            QCOMPARE(QApplication::focusWidget(), course);
            Retype(course, QStringLiteral("若葉台ＧＣ"));
            // A plus handicap is stored as negative tenths, so "+1.5" becomes -15.
            Retype(Child<QLineEdit>(dlg, QStringLiteral("hdcp")), QStringLiteral("+1.5"));
            QTest::keyClick(dlg->focusWidget(), Qt::Key_Return);
        }));
        // Names are stored as Shift JIS bytes.
        QCOMPARE(f.Doc().jga.homeCourse, Sjis(QStringLiteral("若葉台ＧＣ")));
        QCOMPARE(f.Doc().jga.hdcp, -15);
        QVERIFY(f.Doc().IsModified());
        QVERIFY(f.Frame().isWindowModified());
    }

    void fgolfUserDialogStoresMemberDataAndASexChangeClearsHandicaps() {
        CAppFixture f;
        CGolfDoc doc = ll::test::HandicapSampleDocument();
        // The first declaration is applied before Start, so the program opens with 9.3 declared
        // and with the round handicaps it set.
        ApplyFgolfFirstDeclaration(doc, ComputeFgolfFirstDeclaration(Ptrs(doc.rounds)));
        Start(f, doc);

        QVERIFY(RunWithDialog(f, cmd::kFgolfUser, [&](QDialog* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("FGOLF ﾕｰｻﾞｰ情報"));
            QCOMPARE(Child<QLineEdit>(dlg, QStringLiteral("nickname"))->text(),
                     QStringLiteral("ゴルフ太郎"));
            QVERIFY(Child<QRadioButton>(dlg, QStringLiteral("male"))->isChecked());
            auto* hdcp = Child<QLineEdit>(dlg, QStringLiteral("hdcp"));
            QCOMPARE(hdcp->text(), QStringLiteral("9.3"));
            QCOMPARE(hdcp->accessibleName(), QStringLiteral("前回ハンデ"));
            Retype(hdcp, QStringLiteral("10.04"));
            QTest::keyClick(hdcp, Qt::Key_Return);
        }));
        // 10.04 × 10 + 0.5 = 100.9, truncated to 100. Both the last and the previous handicap take
        // the edited value.
        QCOMPARE(f.Doc().fgolf.lastHdcp, 100); // x 10 + 0.5, truncated
        QCOMPARE(f.Doc().fgolf.prevHdcp, 100);
        // Editing the handicap leaves the rounds' own handicaps as they were.
        QCOMPARE(f.Doc().rounds[7].fgolfHandicap, 95);
        QVERIFY(f.Doc().IsModified());

        // The switch to 女 asks first, naming the rounds it changes (the ten with a yardage);
        // No stores nothing and puts 男 back.
        const std::vector<CScore> roundsBefore = f.Doc().rounds;
        f.Doc().SetModified(false);
        // No answer is queued for this first question. The dialog acts as on No: it stays open,
        // restores 男 and stores nothing, not even the new nickname.
        QVERIFY(RunWithDialog(f, cmd::kFgolfUser, [&](QDialog* dlg) {
            auto* female = Child<QRadioButton>(dlg, QStringLiteral("female"));
            auto* nickname = Child<QLineEdit>(dlg, QStringLiteral("nickname"));
            Retype(nickname, QStringLiteral("ゴルフ花子"));
            female->setFocus();
            QTest::keyClick(female, Qt::Key_Space);
            QTest::keyClick(Child<QLineEdit>(dlg, QStringLiteral("hdcp")), Qt::Key_Return);
            QVERIFY(dlg->isVisible());
            QCOMPARE(f.messages.shown.size(), 1);
            QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Question);
            QCOMPARE(f.messages.shown[0].text,
                     QStringLiteral("性別を「女」に変更すると、10件のラウンドのFGOLFハンデが消去さ"
                                    "れ、コースレートとディファレンシャルが計算し直されます。\n前"
                                    "回ハンデも消去されます。\n\n変更しますか？"));
            QVERIFY(Child<QRadioButton>(dlg, QStringLiteral("male"))->isChecked());
            QCOMPARE(f.Doc().fgolf.sex, 0);
            QCOMPARE(f.Doc().fgolf.nickname, Sjis(QStringLiteral("ゴルフ太郎")));
            QVERIFY(f.Doc().rounds == roundsBefore);
            QVERIFY(!f.Doc().IsModified());
            // Yes changes it.
            f.messages.answers = {EMsgAnswer::Yes};
            female->setFocus();
            QTest::keyClick(female, Qt::Key_Space);
            QTest::keyClick(Child<QLineEdit>(dlg, QStringLiteral("hdcp")), Qt::Key_Return);
        }));
        // Both messages are the same confirmation question, one for each attempt.
        QCOMPARE(f.messages.shown.size(), 2);
        QCOMPARE(f.Doc().fgolf.nickname, Sjis(QStringLiteral("ゴルフ花子")));
        QCOMPARE(f.Doc().fgolf.sex, 1);
        QCOMPARE(f.Doc().fgolf.lastHdcp, kNoHandicap);
        QCOMPARE(f.Doc().fgolf.prevHdcp, kNoHandicap);
        // After the change, every round is without an FGOLF handicap, as are the last and the
        // previous handicap.
        for (const CScore& r : f.Doc().rounds)
            QCOMPARE(r.fgolfHandicap, kNoHandicap);
    }

    void noticeAfterANewRoundOnlyWhenItLowersTheHandicap() {
        CAppFixture f;
        CGolfDoc doc = ll::test::HandicapSampleDocument();
        ApplyFgolfFirstDeclaration(doc, ComputeFgolfFirstDeclaration(Ptrs(doc.rounds)));
        Start(f, doc);
        QCOMPARE(f.Doc().fgolf.lastHdcp, 93);
        // Adds a round the way new entry does: the document inserts it in date order, the list
        // gets a row at the returned index, and the document is marked modified before the notice
        // check runs.
        auto add = [&](const CScore& round) {
            // ChangeList wraps the insertion so the view is updated around the list change.
            f.View().ChangeList([&] {
                const int i = f.Doc().InsertRoundByDate(round);
                f.app->List().InsertListItem(f.Doc(), i, i, f.app->Settings().setting.saveCheck);
            });
            f.Doc().MarkModified();
            ShowFGolfNoticeAfterNewRound(&f.Frame(), *f.app);
        };

        // A round that would not lower the handicap shows no notice.
        add(FgolfRound(20, "666666666", "666666666", 93)); // a poor round
        QVERIFY(f.messages.shown.isEmpty());
        add(FgolfRound(25, "443544344", "544344434", 93)); // a round of 67
        // A round that lowers the handicap shows one information notice.
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Information);
        QCOMPARE(f.messages.shown[0].text,
                 QStringLiteral("おめでとうございます。ハンデがアップします。\n\nメニューのｵﾌﾟｼｮ"
                                "ﾝ(O)から、ハンデ申告が出来ます。"));
        QCOMPARE(f.Doc().fgolf.lastHdcp, 93); // the notice stores nothing
    }
};

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(HandicapDialogsTest)
#include "HandicapDialogsTest.moc"
