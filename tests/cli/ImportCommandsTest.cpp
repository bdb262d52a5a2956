/*
 * Runs the import command for the SBW95, FGWIN and FGWIN32 formats and inspects the result through
 * the dump command's JSON. The input files are built with the ImportWriters helpers into a temp
 * directory. The tests check several things: how records map to rounds, courses and member groups,
 * and what --into carries over from a base file. They also check that a run importing nothing
 * exits 1 with an exact stderr and writes no output file, and that usage mistakes exit 2.
 */
#include "cli/CliRunner.h"
#include "core/datafile/DataFile.h"
#include "support/Builders.h"
#include "support/ImportWriters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace ll;
using namespace ll::test;
using Json = nlohmann::json;

namespace {

// Parsing with exceptions off returns a discarded value instead of throwing, so a failed dump
// shows up as failed expectations.
Json Dump(const std::string& file) {
    CRun r = RunCli({"dump", file});
    EXPECT_EQ(r.code, 0) << r.err;
    return Json::parse(r.out, nullptr, false);
}

} // namespace

TEST(CliImport, Sbw95IntoANewDocument) {
    CTempDir dir;
    CSbwSpec a, b, bad;
    a.year = 2004;
    a.course = S("富士ＣＣ");
    a.halfNames = {"OUT(BT)", "IN", ""};
    a.companions = {S("山田"), "_", ""};
    a.totals = {88, 0, 0};
    b.year = 1999;
    bad.signature = "XXX";
    // Four records, a, b, one with a bad signature, then a again; two rounds come out, the bad
    // signature is reported on stderr and the exit stays 0.
    WriteFile(dir / "in.sb4", SbwRecord(a) + SbwRecord(b) + SbwRecord(bad) + SbwRecord(a));
    auto out = (dir / "out.lld").string();
    CRun r = RunCli({"import", "sbw95", (dir / "in.sb4").string(), "-o", out});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "SBW95のデータファイルではありません\n");
    Json j = Dump(out);
    // Rounds are stored by date, so b's 1999 round comes before a's 2004 one.
    ASSERT_EQ(j["rounds"].size(), 2u);
    EXPECT_EQ(j["rounds"][0]["date"], MakeDateKey(1999, 4, 15));
    const Json& r1 = j["rounds"][1];
    EXPECT_EQ(r1["course"], "富士ＣＣ");
    // The (BT) suffix on the half name sets the back tee, and the half names are stored full-width
    // with コース appended.
    EXPECT_EQ(r1["tee"], "バック");
    EXPECT_EQ(r1["halves"][0]["name"], "ＯＵＴコース");
    EXPECT_EQ(r1["halves"][1]["name"], "ＩＮコース");
    EXPECT_EQ(r1["totalScore"], 87);
    EXPECT_EQ(r1["fgolfCourseRating"], 711);
    EXPECT_EQ(r1["jgaCourseRating"], -1);
    EXPECT_EQ(r1["matches"][0]["name"], "山田");
    // The "_" companion leaves the second match with an empty group.
    EXPECT_EQ(r1["matches"][1]["group"], "");
    EXPECT_EQ(r1["unchecked"], 0);
    ASSERT_EQ(j["courses"].size(), 2u);
    EXPECT_EQ(j["courses"][0]["name"], "富士ＣＣ");
    // Imported companions are filed under the fourth member group, その他.
    EXPECT_EQ(j["members"][3]["group"], "その他");
    EXPECT_EQ(j["members"][3]["names"], Json::array({"山田"}));
}

TEST(CliImport, Sbw95IntoABaseKeepsItsMemberData) {
    CTempDir dir;
    CGolfDoc base;
    CScore old = MakeRound(2010, 1, 1, "Old", {MakeHalf("A", Nine(4), Nine(5))});
    base.InsertRoundByDate(old);
    base.AddRoundToDictionaries(old);
    base.jga.playerName = S("山田太郎");
    base.jga.hdcp = 120;
    base.fgolf.nickname = "ace";
    base.fgolf.sex = 1;
    ASSERT_EQ(SaveDocumentFile(base, (dir / "base.lld").string()), EFileStatus::Ok);
    // A record of all defaults, whose course comes out as Links.
    WriteFile(dir / "in.sb4", SbwRecord({}));
    auto out = (dir / "out.lld").string();
    CRun r = RunCli({"import", "sbw95", (dir / "in.sb4").string(), "-o", out, "--into",
                     (dir / "base.lld").string()});
    EXPECT_EQ(r.code, 0) << r.err;
    Json j = Dump(out);
    // Only the imported round is kept: the base's 2010 round and its course are not carried over,
    // while its jga and fgolf settings are.
    ASSERT_EQ(j["rounds"].size(), 1u);
    EXPECT_EQ(j["rounds"][0]["course"], "Links");
    EXPECT_EQ(j["rounds"][0]["fgolfCourseRating"], 763); // the base's member is female
    EXPECT_EQ(j["courses"].size(), 1u);
    EXPECT_EQ(j["jga"]["playerName"], "山田太郎");
    EXPECT_EQ(j["jga"]["hdcp"], 120);
    EXPECT_EQ(j["fgolf"]["nickname"], "ace");
    // The base file itself is untouched.
    EXPECT_EQ(Dump((dir / "base.lld").string())["rounds"].size(), 1u);
}

TEST(CliImport, NothingImportedWritesNothing) {
    CTempDir dir;
    CSbwSpec bad;
    bad.signature = "SB5";
    WriteFile(dir / "bad.sb4", SbwRecord(bad));
    // A file holding only the signature text is too short for a record and gets the same
    // not-a-data-file message.
    WriteFile(dir / "short.sb4", "SB4");
    WriteFile(dir / "x.crs", FgwinCourseFile({}));
    WriteFile(dir / "x.rnd", "FGWIN:ROUND_DATA2\r\n");
    auto out = (dir / "out.lld").string();
    // Each case gives the format and input file, the expected exit code and the exact stderr text.
    struct {
        std::vector<std::string> args;
        int code;
        std::string err;
    } cases[] = {
        {{"sbw95", (dir / "bad.sb4").string()}, 1, "SBW95のデータファイルではありません\n"},
        {{"sbw95", (dir / "short.sb4").string()}, 1, "SBW95のデータファイルではありません\n"},
        {{"sbw95", (dir / "none.sb4").string()}, 1, "ファイルをオープン出来ません!!\n"},
        {{"fgwin", (dir / "x.ini").string()}, 1, "FGWINのデータファイルではありません\n"},
        {{"fgwin32", (dir / "x.crs").string()}, 1, "FGWIN32のデータファイルではありません\n"},
        {{"fgwin", (dir / "y.crs").string()},
         1,
         "ファイルをオープン出来ません : '" + (dir / "y.crs").string() + "'\n"},
    };
    for (const auto& c : cases) {
        CRun r = RunCli({"import", c.args[0], c.args[1], "-o", out});
        EXPECT_EQ(r.code, c.code) << c.args[1];
        EXPECT_EQ(r.err, c.err);
        // No output file may appear, whatever made the import fail.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // A base that cannot be loaded is reported before anything is read.
    CRun r = RunCli({"import", "sbw95", (dir / "bad.sb4").string(), "-o", out, "--into",
                     (dir / "missing.lld").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(std::filesystem::exists(out));
    // Usage errors.
    EXPECT_EQ(RunCli({"import"}).code, 2);
    // -o is required, and csv is not an import format.
    EXPECT_EQ(RunCli({"import", "sbw95", (dir / "bad.sb4").string()}).code, 2);
    EXPECT_EQ(RunCli({"import", "csv", "x", "-o", out}).code, 2);
}

TEST(CliImport, FgwinSet) {
    CTempDir dir;
    // The three files share a stem; the command is pointed at golf.rnd and picks up the course
    // yardage and ini values from the files beside it.
    WriteFile(dir / "golf.crs", FgwinCourseFile({{S("富士ＣＣ"), "6580"}}));
    WriteFile(dir / "golf.rnd",
              FgwinRoundFile({{"Date:79/04/15", S("富士ＣＣ"), std::vector<int>(18, 5), S("鈴木")},
                              {"Date:80/04/15", "Nowhere"}}));
    WriteFile(dir / "golf.ini", Lines({"[Parsonal]", "Handle=ace", "NowHDCP=155", "Name=X"}));
    auto out = (dir / "out.lld").string();
    CRun r = RunCli({"import", "fgwin", (dir / "golf.rnd").string(), "-o", out});
    EXPECT_EQ(r.code, 0);
    // A round on an unknown course is still imported, with a warning and totalPar -1.
    EXPECT_EQ(r.err, "コースが見つかりません : Nowhere\n");
    Json j = Dump(out);
    ASSERT_EQ(j["rounds"].size(), 2u);
    EXPECT_EQ(j["rounds"][0]["date"], MakeDateKey(1980, 4, 15));
    EXPECT_EQ(j["rounds"][0]["totalPar"], -1);
    const Json& s = j["rounds"][1];
    EXPECT_EQ(s["date"], MakeDateKey(2079, 4, 15));
    EXPECT_EQ(s["weather"], 6);
    EXPECT_EQ(s["green"], "ベント");
    EXPECT_EQ(s["totalPar"], 72);
    EXPECT_EQ(s["totalYards"], 6580);
    EXPECT_EQ(s["fgolfYardage"], 6580);
    EXPECT_EQ(s["matches"][0]["name"], "鈴木");
    EXPECT_EQ(j["courses"].size(), 2u);
    EXPECT_EQ(j["members"][3]["names"], Json::array({"鈴木"}));
    EXPECT_EQ(j["fgolf"]["nickname"], "ace");
    EXPECT_EQ(j["fgolf"]["lastHdcp"], 155);
    EXPECT_EQ(j["fgolf"]["prevHdcp"], 32767);
    EXPECT_EQ(j["jga"]["playerName"], ""); // FGWIN has no player name
}

TEST(CliImport, Fgwin32Set) {
    CTempDir dir;
    CFgwin32CourseSpec course{S("富士ＣＣ")};
    CFgwin32RoundSpec round;
    round.course = S("富士ＣＣ");
    round.start = "1";
    round.weather = "3";
    round.fee = "0";
    // A companion entry is a name and a total separated by a comma, giving 佐藤 with 88.
    round.companions = {S("佐藤") + ",88", "", ""};
    WriteFile(dir / "g32.crs", Fgwin32CourseFile({course}));
    WriteFile(dir / "g32.rnd", Fgwin32RoundFile({round}));
    WriteFile(dir / "g32.ini", Lines({"[Parsonal]", "Name=" + S("山田太郎"), "Sex=" + S("女")}));
    auto out = (dir / "out.lld").string();
    // Pointed at the course file this time; the round and personal data come from the g32 files
    // beside it.
    CRun r = RunCli({"import", "fgwin32", (dir / "g32.crs").string(), "-o", out});
    EXPECT_EQ(r.code, 0) << r.err;
    // A clean import leaves stderr empty.
    EXPECT_EQ(r.err, "");
    Json j = Dump(out);
    ASSERT_EQ(j["rounds"].size(), 1u);
    const Json& s = j["rounds"][0];
    EXPECT_EQ(s["halves"][0]["name"], "ＩＮコース");
    EXPECT_EQ(s["weather"], 4);
    EXPECT_EQ(s["playFee"], 2147483647);
    EXPECT_EQ(s["green"], "コーライ");
    EXPECT_EQ(s["jgaCourseRating"], 715);
    EXPECT_EQ(s["totalPutts"], 36);
    EXPECT_EQ(s["matches"][0]["name"], "佐藤");
    EXPECT_EQ(s["matches"][0]["total"], 88);
    EXPECT_EQ(s["fgolfCourseRating"], 709); // computed with the sex before the import
    ASSERT_EQ(j["courses"].size(), 1u);
    EXPECT_EQ(j["courses"][0]["rates"][0]["rating"], 715);
    EXPECT_EQ(j["jga"]["playerName"], "山田太郎");
    // Sex=女 in the ini is stored as sex 1.
    EXPECT_EQ(j["fgolf"]["sex"], 1);
    EXPECT_EQ(j["fgolf"]["lastHdcp"], 40);
}
