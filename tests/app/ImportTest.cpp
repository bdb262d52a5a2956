// The three import commands through the menu: file dialogs, messages, the document replaced
// only by an input that could be read.
#include "app/shell/Commands.h"
#include "app/shell/RoundListModel.h"
#include "support/AppFixture.h"
#include "support/Builders.h"
#include "support/ImportWriters.h"

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;
using ll::test::S;

namespace {

// Copies the string's bytes into a QByteArray with no text conversion, so the bytes built by the
// test writers reach the file exactly as they are.
QByteArray Bytes(const std::string& s) {
    return QByteArray::fromStdString(s);
}

// Builds `good` SBW records, dated day 10, 11 and so on, all on one course, then optionally one
// record with another signature. For example, Sbw95File(2, true) gives records for days 10 and 11
// and then an "XYZ" record; Sbw95File(0, true) gives only the foreign record, so nothing in it can
// be read.
std::string Sbw95File(int good, bool thenForeign) {
    std::string file;
    for (int i = 0; i < good; ++i) {
        ll::test::CSbwSpec spec;
        spec.day = 10 + i;
        spec.course = S("ＳＢＷカントリー");
        file += ll::test::SbwRecord(spec);
    }
    if (thenForeign) {
        ll::test::CSbwSpec other;
        other.signature = "XYZ";
        file += ll::test::SbwRecord(other);
    }
    return file;
}

// A document that is open, named and saved: the one an import replaces.
void StartWithSavedDocument(CAppFixture& f) {
    // Holds a single round, so the question an import asks before replacing the document concerns
    // that one round.
    CGolfDoc doc;
    doc.InsertRoundByDate(
        ll::test::MakeRound(2020, 1, 1, "元のコース",
                            {ll::test::MakeHalf("ＯＵＴ", ll::test::Nine(4), ll::test::Nine(5))}));
    CAppFixture::WriteDataFile(f.Path("mine.lld"), doc);
    QVERIFY(f.Start({f.Path("mine.lld")}));
}

} // namespace

// Each slot starts its own fixture. The answers for the file dialog and the message boxes are
// queued before RunCommand, because the command asks its questions while it runs and takes the
// queued answers in order.
class ImportTest : public QObject {
    Q_OBJECT
  private slots:
    // The file answer picks old.sb4 and Yes accepts the replacement. Two messages follow, the
    // question and then the error for the "XYZ" record, yet the two readable rounds are still
    // kept.
    void sbw95ReplacesTheDocumentWithTheRoundsBeforeAForeignRecord() {
        CAppFixture f;
        StartWithSavedDocument(f);
        CAppFixture::WriteBytes(f.Path("old.sb4"), Bytes(Sbw95File(2, true)));
        f.files.answers.push_back(f.Path("old.sb4"));
        f.messages.answers.push_back(EMsgAnswer::Yes); // replace the one round
        f.Frame().RunCommand(cmd::kImportSbw95);
        // The last request is the file dialog this command opened, so its filter, suffix and
        // must-exist flag are the ones the SBW95 import asks for.
        const CFileRequest& req = f.files.requests.back();
        QCOMPARE(req.filter, QStringLiteral("SBWﾄﾞｷｭﾒﾝﾄ(*.sb4)|*.sb4|すべてのﾌｧｲﾙ(*.*)|*.*||"));
        QCOMPARE(req.defaultSuffix, QStringLiteral("sb4"));
        QVERIFY(req.mustExist);
        QCOMPARE(f.messages.shown.size(), 2);
        QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Question);
        QCOMPARE(f.messages.shown[1].text, QStringLiteral("SBW95のデータファイルではありません"));
        QCOMPARE(f.messages.shown[1].icon, EMsgIcon::Error);
        QCOMPARE(f.Doc().rounds.size(), std::size_t(2));
        QCOMPARE(f.View().Model()->rowCount(), 2);
        // Row 0 shows day 11, so the later of the two imported rounds comes first in the list.
        QCOMPARE(f.View().Model()->index(0, 1).data().toString(), QStringLiteral("2001-04-11"));
        QCOMPARE(f.View().Model()->index(0, 2).data().toString(),
                 QStringLiteral("ＳＢＷカントリー"));
        QVERIFY(f.Doc().IsModified());
        // The imported document has no file: its title says so and Save asks for a name
        // (proposing the imported file's name in the Documents folder), so mine.lld stays.
        QVERIFY(f.Frame().IsUntitled());
        QVERIFY(f.Frame().windowTitle().startsWith(QStringLiteral("無題")));
        // The proposed name keeps the imported file's base name, swaps in the .lld suffix and
        // points to the Documents folder, not to the folder of mine.lld.
        QCOMPARE(QString::fromStdString(f.Doc().PathName()), f.env.documents + "/old.lld");
        QCOMPARE(f.Doc().members.size(), std::size_t(4)); // the default groups come back
    }

    void inputThatCannotBeReadChangesNothing() {
        CAppFixture f;
        StartWithSavedDocument(f);
        const struct {
            int command;
            const char* file;
            QByteArray bytes;
            const char* message;
        } cases[] = {
            {cmd::kImportSbw95, "foreign.sb4", Bytes(Sbw95File(0, true)),
             "SBW95のデータファイルではありません"},
            {cmd::kImportFgwin, "x.crs", "not an FGWIN file\r\n",
             "FGWINのデータファイルではありません"},
            {cmd::kImportFgwin32, "y.crs", "FGWIN:COURCE_DATA\r\n",
             "FGWIN32のデータファイルではありません"},
        };
        // One fixture serves every case, so each case also checks that the cases before it left
        // the saved round and the unmodified state alone. Clearing the messages lets mid(1) skip
        // the replace question and leave only the error text.
        for (const auto& c : cases) {
            f.messages.Clear();
            CAppFixture::WriteBytes(f.Path(c.file), c.bytes);
            f.files.answers.push_back(f.Path(c.file));
            f.messages.answers.push_back(EMsgAnswer::Yes); // replace the one round
            f.Frame().RunCommand(c.command);
            QCOMPARE(f.messages.Texts().mid(1), QStringList{QString::fromUtf8(c.message)});
            QCOMPARE(f.Doc().rounds.size(), std::size_t(1));
            QCOMPARE(f.Doc().rounds[0].course, S("元のコース"));
            QVERIFY(!f.Doc().IsModified());
        }
        // A missing round file of an FGWIN set names the file.
        CAppFixture::WriteBytes(f.Path("set.crs"),
                                Bytes(ll::test::FgwinCourseFile({{S("Ｆコース")}})));
        // Only the course file set.crs is written, so the matching set.rnd is missing and the
        // error names its path.
        f.messages.Clear();
        f.files.answers.push_back(f.Path("set.crs"));
        f.messages.answers.push_back(EMsgAnswer::Yes);
        f.Frame().RunCommand(cmd::kImportFgwin);
        QCOMPARE(f.messages.Texts().mid(1),
                 QStringList{"ファイルをオープン出来ません : '" + f.Path("set.rnd") + "'"});
        QCOMPARE(f.Doc().rounds.size(), std::size_t(1));
    }

    // Starts with no file, and, as the zero message count below shows, the first import asks
    // nothing before it replaces the document.
    void fgwinSetsBringRoundsAndMemberData() {
        CAppFixture f;
        QVERIFY(f.Start());
        const std::string ini = ll::test::Lines(
            {"[Parsonal]", "Handle=" + S("ゴルファー"), "Name=" + S("山田太郎"), "NiftyID=abc123",
             "Pref=" + S("東京都"), "NowHDCP=185", "Sex=" + S("女")});
        // FGWIN
        CAppFixture::WriteBytes(f.Path("fg.crs"),
                                Bytes(ll::test::FgwinCourseFile({{S("Ｆコース")}})));
        CAppFixture::WriteBytes(
            f.Path("fg.rnd"), Bytes(ll::test::FgwinRoundFile({{"Date:01/04/15", S("Ｆコース")},
                                                              {"Date:01/05/20", S("Ｆコース")}})));
        CAppFixture::WriteBytes(f.Path("fg.ini"), Bytes(ini));
        // Only the .crs file is chosen; the nickname checked below shows that the fg.ini beside it
        // is read too.
        f.files.answers.push_back(f.Path("fg.crs"));
        f.Frame().RunCommand(cmd::kImportFgwin);
        QCOMPARE(f.files.requests.back().filter,
                 QStringLiteral("FGWINﾄﾞｷｭﾒﾝﾄ(*.crs)|*.crs|すべてのﾌｧｲﾙ(*.*)|*.*||"));
        QCOMPARE(f.messages.shown.size(), 0);
        QCOMPARE(f.Doc().rounds.size(), std::size_t(2));
        QCOMPARE(f.View().Model()->rowCount(), 2);
        QCOMPARE(f.Doc().fgolf.nickname, S("ゴルファー"));
        QVERIFY(f.Doc().IsModified());

        // FGWIN32, over the modified document: the question what it replaces, then the save
        // question, both before anything is read; "Yes" and "No" go on.
        ll::test::CFgwin32RoundSpec round;
        round.course = S("Ｇコース");
        CAppFixture::WriteBytes(f.Path("g.crs"),
                                Bytes(ll::test::Fgwin32CourseFile({{S("Ｇコース")}})));
        CAppFixture::WriteBytes(f.Path("g.rnd"), Bytes(ll::test::Fgwin32RoundFile({round})));
        CAppFixture::WriteBytes(f.Path("g.ini"), Bytes(ini));
        f.files.answers.push_back(f.Path("g.crs"));
        // Yes accepts replacing the two FGWIN rounds and No declines the save, so the document is
        // replaced without being written.
        f.messages.answers = {EMsgAnswer::Yes, EMsgAnswer::No};
        f.Frame().RunCommand(cmd::kImportFgwin32);
        QCOMPARE(f.messages.shown.size(), 2);
        // The replace question counts the rounds of the current document, the two from the FGWIN
        // import.
        QVERIFY(f.messages.shown[0].text.contains(QStringLiteral("2 件のラウンド")));
        QCOMPARE(f.messages.shown[0].buttons, EMsgButtons::YesNo);
        QCOMPARE(f.messages.shown[1].buttons, EMsgButtons::YesNoCancel);
        QCOMPARE(f.Doc().rounds.size(), std::size_t(1));
        QCOMPARE(f.Doc().rounds[0].course, S("Ｇコース"));
        QCOMPARE(f.Doc().jga.playerName, S("山田太郎"));
    }

    void cancellingTheSaveQuestionKeepsTheDocument() {
        CAppFixture f;
        StartWithSavedDocument(f);
        // Selecting all and confirming the delete leaves a modified document with no rounds.
        f.Frame().RunCommand(cmd::kSelectAll);
        f.messages.answers.push_back(EMsgAnswer::Yes);
        f.Frame().RunCommand(cmd::kRoundDelete); // modified, no rounds
        CAppFixture::WriteBytes(f.Path("ok.sb4"), Bytes(Sbw95File(3, false)));
        f.files.answers.push_back(f.Path("ok.sb4"));
        // The only queued answer is Cancel; the test checks that the import then leaves the empty,
        // modified document as it was.
        f.messages.answers.push_back(EMsgAnswer::Cancel);
        f.Frame().RunCommand(cmd::kImportSbw95);
        QVERIFY(f.Doc().rounds.empty());
        QVERIFY(f.Doc().IsModified());
    }
};

// QTEST_MAIN supplies main, and the .moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(ImportTest)
#include "ImportTest.moc"
