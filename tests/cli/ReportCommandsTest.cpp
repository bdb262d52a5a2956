/*
 * Runs the result-sheet and round-sheet report commands on the fixture documents and compares the
 * written files with golden texts in LL_TEST_DATA_DIR/reports. Save writes a fixture document to
 * the temp directory. RunArgs runs the CLI binary through the shell with a vector of arguments,
 * where stdout and stderr are captured through temp files. The tests cover year defaults from
 * --today and --year-change, column choices, companions and halves, the prompts written into the
 * sheet, and the exit codes. Bad usage gives 2, and other failures give 1 and never leave an
 * output file.
 */
#include "cli/CliRunner.h"
#include "core/datafile/DataFile.h"
#include "support/ReportFixtures.h"

#include <gtest/gtest.h>

using namespace ll::test;

namespace {

// Reads a golden report for byte comparison.
std::string Golden(const std::string& name) {
    return ReadFile(std::filesystem::path(LL_TEST_DATA_DIR) / "reports" / name);
}

// A failed save is recorded as a test failure, but the path is returned either way.
std::string Save(const CTempDir& dir, const ll::CGolfDoc& doc, const std::string& name) {
    std::string path = (dir / name).string();
    EXPECT_EQ(ll::SaveDocumentFile(doc, path), ll::EFileStatus::Ok);
    return path;
}

// RunCli with the arguments in a vector.
CRun RunArgs(const std::vector<std::string>& args) {
    CTempDir tmp;
    // Each argument is quoted separately so that empty strings, spaces and non-ASCII text reach
    // the CLI unchanged.
    std::string line = Quote(LL_CLI_PATH);
    for (const auto& a : args)
        line += " " + Quote(a);
    line += " >" + Quote((tmp / "out").string()) + " 2>" + Quote((tmp / "err").string());
    CRun r;
    int st = std::system(line.c_str());
    // WEXITSTATUS is meaningful only after a normal exit; a signal or a shell failure is reported
    // as -1.
    r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.out = ReadFile(tmp / "out");
    r.err = ReadFile(tmp / "err");
    return r;
}

class CliReports : public ::testing::Test {
  protected:
    CTempDir dir;
    // Initialised after dir because members are built in declaration order; each test's report
    // goes here.
    std::string out = (dir / "out.txt").string();
};

} // namespace

// Years out of range are usage errors (exit 2), not a sheet for year -2147483648.
TEST_F(CliReports, ResultSheetYearsOutOfRange) {
    std::string file = Save(dir, ResultSheetDocument(), "result.lld");
    // Each value is outside the accepted years or does not fit an int; both year options must
    // reject it with 2.
    for (const char* year : {"0", "10000", "-2147483648", "99999999999999"}) {
        EXPECT_EQ(RunArgs({"result-sheet", file, "-o", out, "--this-year", year}).code, 2) << year;
        EXPECT_EQ(RunArgs({"result-sheet", file, "-o", out, "--last-year", year}).code, 2) << year;
    }
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(CliReports, ResultSheetAllColumnsAndOverallOnly) {
    std::string file = Save(dir, ResultSheetDocument(), "result.lld");
    // --today pins this year and last year, so the sheet matches the golden text on any day.
    CRun r = RunCli({"result-sheet", file, "-o", out, "--saved-checks", "--today", "2024-06-15"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadFile(out), Golden("result_sheet.txt"));

    r = RunCli({"result-sheet", file, "-o", out, "--saved-checks", "--today", "2024-06-15",
                "--columns", "all"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadFile(out), Golden("result_sheet_overall.txt"));
}

TEST_F(CliReports, ResultSheetYearDefaultsFollowTodayAndYearChange) {
    std::string file = Save(dir, ResultSheetDocument(), "result.lld");
    // In January with YearChange on, this year is the year before.
    CRun r = RunCli({"result-sheet", file, "-o", out, "--saved-checks", "--today", "2025-01-31",
                     "--year-change", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadFile(out), Golden("result_sheet.txt"));

    // Explicit years override --today, and naming the last, this and all columns gives the same
    // sheet as the default.
    r = RunCli({"result-sheet", file, "-o", out, "--saved-checks", "--today", "2030-02-01",
                "--this-year", "2024", "--last-year", "2023", "--columns", "last,this,all"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadFile(out), Golden("result_sheet.txt"));
}

TEST_F(CliReports, ResultSheetWithoutCheckedRounds) {
    std::string file = Save(dir, ll::CGolfDoc(), "empty.lld");
    // An empty document has no checked rounds but still produces a sheet, the empty golden.
    CRun r = RunCli({"result-sheet", file, "-o", out, "--today", "2024-06-15"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadFile(out), Golden("result_sheet_empty.txt"));
}

TEST_F(CliReports, RoundSheetHalvesAndCompanions) {
    std::string file = Save(dir, RoundSheetDocument(), "round.lld");
    // Companions are written group/name; three are given, with three full-width half names.
    CRun r = RunCli({"round-sheet", file, "-o", out, "--saved-checks", "--course", "Ｒヒルズ",
                     "--green", "ベント", "--halves", "ＥＡＳＴ,ＷＥＳＴ,ＳＯＵＴＨ", "--companion",
                     "友人/山田", "--companion", "会社/佐藤", "--companion", "友人/鈴木"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadFile(out), Golden("round_sheet.txt"));
}

TEST_F(CliReports, RoundSheetCourseWithoutRoundsTakesItsFirstTwoHalves) {
    std::string file = Save(dir, RoundSheetDocument(), "round.lld");
    // Ｎコース has no rounds, so the sheet falls back to the course's first two halves.
    CRun r = RunCli({"round-sheet", file, "-o", out, "--course", "Ｎコース"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadFile(out), Golden("round_sheet_no_rounds.txt"));
}

TEST_F(CliReports, RoundSheetOtherGroupsAndPrompts) {
    std::string file = Save(dir, RoundSheetDocument(), "round.lld");
    // Reports are written in CP932; the lambda rereads and converts on each call, so it always
    // sees the latest run.
    auto text = [&] { return ll::text::Cp932ToUtf8(ReadFile(out)); };

    // An empty course with a companion is accepted; with other groups off, 佐藤 has no record and no
    // Ｘ appears.
    CRun r = RunCli({"round-sheet", file, "-o", out, "--course", "", "--companion", "会社/佐藤",
                     "--no-other-groups"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(text().find("佐藤 (0勝 0敗 0分)"), std::string::npos);
    EXPECT_EQ(text().find("Ｘ"), std::string::npos);

    // Neither a course nor a companion: the message, exit 1, and no file.
    for (auto args : std::vector<std::vector<std::string>>{
             {"round-sheet", file, "-o", out, "--course", ""},
             {"round-sheet", file, "-o", out},
         }) {
        // Removed first so that a file left by the earlier run cannot satisfy the check below.
        std::filesystem::remove(out);
        r = RunArgs(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("コース、または、同伴者を選択して下さい。"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(out));
    }

    // An empty --halves is not an error: the prompt is written into the sheet with CRLF line ends.
    r = RunCli({"round-sheet", file, "-o", out, "--course", "Ｒヒルズ", "--halves", ""});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(text().find("\r\nFront9, Back9の、コースを選択して下さい。\r\n"), std::string::npos);
}

TEST_F(CliReports, UsageErrorsAndFailures) {
    std::string file = Save(dir, RoundSheetDocument(), "round.lld");
    // Bad usage: exit 2, nothing written.
    for (auto args : std::vector<std::vector<std::string>>{
             {"result-sheet", file},
             {"result-sheet", file, "-o", out, "--columns", "this,next"},
             {"result-sheet", file, "-o", out, "--this-year", "soon"},
             {"round-sheet", file, "-o", out, "--course", "A", "--companion", "nameonly"},
             {"round-sheet", file, "-o", out, "--course", "A", "--halves", "a,b,c,d"},
             {"round-sheet", file, "-o", out, "--course", "A", "--companion", "g/a", "--companion",
              "g/b", "--companion", "g/c", "--companion", "g/d"},
             {"round-sheet", file, "-o", out, "--course", "\xF0\x9F\x98\x80"},
         }) {
        // The joined arguments label whichever case fails.
        std::string cmd;
        for (auto& a : args)
            cmd += a + " ";
        CRun r = RunArgs(args);
        EXPECT_EQ(r.code, 2) << cmd;
        EXPECT_FALSE(std::filesystem::exists(out)) << cmd;
    }

    // An unreadable data file is exit 1 before any report is opened.
    CRun r = RunCli({"result-sheet", (dir / "missing.lld").string(), "-o", out});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(std::filesystem::exists(out));

    // A path in a missing folder makes both sheets fail to create their file: exit 1.
    std::string blocked = (dir / "no-such-folder" / "out.txt").string();
    r = RunCli({"round-sheet", file, "-o", blocked, "--course", "Ｎコース"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("ファイルを作成出来ません!!"), std::string::npos);
    r = RunCli({"result-sheet", file, "-o", blocked});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("ファイルを作成出来ません!!"), std::string::npos);
}
