/*
 * Exercises the list, csv and select commands on the ExportDoc document, saved to a temp file by
 * the fixture before each test. list prints tab-separated rows under short column titles. The
 * tests check its order after a load, sorting, date direction, periods and numbering by checks,
 * and a settings ini. csv is compared byte for byte with a golden file, and its UTF-8 form is read
 * back through Python's csv module. select is checked for conditions combined left to right with
 * --or, --and and --not and for the text-matching switches, and BadUsage gathers the exit-2 cases.
 */
#include "cli/CliRunner.h"
#include "core/datafile/DataFile.h"
#include "support/ExportDoc.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

class CliList : public ::testing::Test {
  protected:
    // ASSERT in SetUp ends the test if the document cannot be saved.
    void SetUp() override {
        file = (dir / "rounds.lld").string();
        ASSERT_EQ(SaveDocumentFile(ExportDoc(), file), EFileStatus::Ok);
    }
    CTempDir dir;
    std::string file;
};

} // namespace

TEST_F(CliList, ShowsTheListAsAfterALoad) {
    CRun r = RunCli({"list", file, "--columns",
                     "ColumnNo,ColumnDate,ColumnCourse,ColumnTotalScore,ColumnDiary"});
    EXPECT_EQ(r.code, 0) << r.err;
    // After a load the list runs newest first; the diary's line break is shown as a space, and the
    // 西 round scores 0.
    EXPECT_EQ(r.out, "No\t日付\tコース\tｽｺｱ\t日記\n"
                     "   1\t2012-06-10\t西\t0\t\n"
                     "   2\t2012-05-03\t東コース, 別館\t72\t一行目は\"晴れ\", 続き 二行目\n"
                     "   3\t2011-10-01\tABC\t72\t日記のみ 2行目\n");

    // The default columns: the short titles of the default order.
    r = RunCli({"list", file});
    // Only the header line of the default columns is compared here.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "No\t日付\tコース\tPar\tYard\tｽｺｱ\tﾊﾟｯﾄ\tﾊﾟｰｷｰﾌﾟ率\tﾊﾟｰｵﾝ率\tﾘｶﾊﾞﾘｰ率\tFWｷｰﾌﾟ率\t"
              "ｻﾝﾄﾞｾｰﾌﾞ率\t同伴者\tｽｺｱ\t同伴者\tｽｺｱ\t同伴者\tｽｺｱ\tﾌﾟﾚｲ代\tﾎﾟｲﾝﾄ");
    EXPECT_NE(
        r.out.find("   2\t2012-05-03\t東コース, 別館\t72\t*\t72\t36\t100%\t100%\tAll ParOn\t*\t*\t"
                   "山田\t92\t佐藤, 次郎\t*\t*\t*\t12,000\t200\n"),
        std::string::npos)
        << r.out;
}

TEST_F(CliList, SortsAndOrders) {
    const std::string cols = "ColumnNo,ColumnDate,ColumnCourse";
    // :reverse turns the course column's order around.
    CRun r = RunCli({"list", file, "--columns", cols, "--sort", "ColumnCourse:reverse"});
    EXPECT_EQ(r.out, "No\t日付\tコース\n"
                     "   1\t2012-05-03\t東コース, 別館\n"
                     "   2\t2012-06-10\t西\n"
                     "   3\t2011-10-01\tABC\n");
    // "No" follows the checks: the stored unchecked round goes last.
    r = RunCli({"list", file, "--columns", cols, "--saved-checks", "--sort", "ColumnNo"});
    EXPECT_EQ(r.out, "No\t日付\tコース\n"
                     "   1\t2012-05-03\t東コース, 別館\n"
                     "   2\t2011-10-01\tABC\n"
                     "   3\t2012-06-10\t西\n");
    // --date-dir 0 sorts dates ascending; --period checks only 西, so it is numbered 1 and the
    // unchecked rounds follow oldest first.
    r = RunCli({"list", file, "--columns", cols, "--date-dir", "0", "--period", "2012-06..2012-12",
                "--sort", "ColumnNo"});
    EXPECT_EQ(r.out, "No\t日付\tコース\n"
                     "   1\t2012-06-10\t西\n"
                     "   2\t2011-10-01\tABC\n"
                     "   3\t2012-05-03\t東コース, 別館\n");
    // A settings file gives the order of columns and dates.
    WriteFile(dir / "s.ini", "[Setting]\nDateDir=0\n[Header]\nHeaderList=2\n"
                             "HeaderList00=ColumnDate\nHeaderList01=ColumnTotalScore\n");
    r = RunCli({"list", file, "--settings", (dir / "s.ini").string()});
    EXPECT_EQ(r.out, "日付\tｽｺｱ\n2011-10-01\t72\n2012-05-03\t72\n2012-06-10\t0\n");
}

TEST_F(CliList, CsvBytes) {
    auto out = dir / "out.csv";
    CRun r =
        RunCli({"csv", file, "-o", out.string(), "--saved-checks", "--columns", kExportColumns});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadFile(out), ReadFile(std::string(LL_TEST_DATA_DIR) + "/roundlist/export.csv"));

    // A --text that matches nothing leaves only the header, in Shift_JIS with the long column
    // titles.
    r = RunCli({"csv", file, "-o", out.string(), "--text", "nothing like this"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(ReadFile(out), text::Sjis("日付, コース, パー, ヤード, 合計スコア, 合計パット, "
                                        "パーキープ率, パーオン率, リカバリー率, "
                                        "フェアウェイキープ率, サンドセーブ率, 同伴者１名前, "
                                        "同伴者１スコア, 同伴者２名前, 同伴者２スコア, "
                                        "同伴者３名前, 同伴者３スコア, プレイ代, ポイント\n"));

    // The output folder does not exist, so the write fails with exit 1.
    r = RunCli({"csv", file, "-o", (dir / "missing" / "x.csv").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("ファイルを書き込み出来ません!!"), std::string::npos);
}

// The spreadsheet form read back by Python's csv module: texts with commas, quotes and line
// breaks come back whole, Japanese intact.
TEST_F(CliList, CsvForSpreadsheetsReadsBackThroughACsvReader) {
    auto out = dir / "sheet.csv";
    CRun r = RunCli({"csv", file, "-o", out.string(), "--format", "utf8", "--saved-checks",
                     "--columns", "ColumnDate,ColumnCourse,ColumnMember2Name,ColumnDiary"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string bytes = ReadFile(out);
    // The utf8 form starts with the byte-order mark that the utf-8-sig reader below skips.
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");

    auto script = dir / "read.py";
    WriteFile(script, "import csv, json, sys\n"
                      "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                      "    rows = list(csv.reader(f))\n"
                      "sys.stdout.buffer.write(json.dumps(rows, ensure_ascii=False).encode())\n");
    CTempDir tmp;
    const std::string cmd = "python3 " + Quote(script.string()) + " " + Quote(out.string()) + " >" +
                            Quote((tmp / "rows").string());
    // std::system is nonzero when python3 is missing or the script fails, so this test needs
    // python3 on the path.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "python3 with its csv module is needed";
    // Diary line breaks come back as CRLF inside a quoted field, and the 2011 round's missing
    // second companion as *.
    EXPECT_EQ(
        ReadFile(tmp / "rows"),
        R"([["日付", "コース", "同伴者２名前", "日記"], )"
        R"(["2012-05-03", "東コース, 別館", "佐藤, 次郎", "一行目は\"晴れ\", 続き\r\n二行目"], )"
        R"(["2011-10-01", "ABC", "*", "日記のみ\r\n2行目"]])");

    // The classic form is the default; an unknown format is a usage error.
    auto classic = dir / "classic.csv";
    r = RunCli({"csv", file, "-o", classic.string(), "--format", "classic"});
    EXPECT_EQ(r.code, 0) << r.err;
    r = RunCli({"csv", file, "-o", out.string()});
    EXPECT_EQ(ReadFile(out), ReadFile(classic));
    EXPECT_EQ(RunCli({"csv", file, "-o", out.string(), "--format", "xlsx"}).code, 2);
}

TEST_F(CliList, SelectConditionsInOrder) {
    // Conditions apply left to right; here a course OR a member group.
    CRun r = RunCli({"select", file, "--course", "ABC", "--or", "--member", "友人/"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "1 件のデータが見つかりました。\n"
                     "2012-05-03\t東コース, 別館\n"
                     "2011-10-01\tABC\n");
    // Course fields given together form one condition.
    r = RunCli({"select", file, "--green", "ベント", "--half", "out"});
    EXPECT_EQ(r.out, "2 件のデータが見つかりました。\n"
                     "2012-05-03\t東コース, 別館\n"
                     "2011-10-01\tABC\n");
    // --and narrows the period to rounds scored 70 to 79.
    r = RunCli({"select", file, "--period", "2012-01..2012-12", "--and", "--score", "70..79"});
    EXPECT_EQ(r.out, "1 件のデータが見つかりました。\n2012-05-03\t東コース, 別館\n");
    // Full-width ２ does not match the stored 2 until --fold-width; --fold-kana likewise lets
    // hiragana match katakana.
    r = RunCli({"select", file, "--text", "２行目"});
    EXPECT_EQ(r.out, "データが見つかりませんでした。\n");
    r = RunCli({"select", file, "--text", "２行目", "--fold-width"});
    EXPECT_EQ(r.out, "1 件のデータが見つかりました。\n2011-10-01\tABC\n");
    r = RunCli({"select", file, "--text", "こーす", "--fold-kana"});
    EXPECT_EQ(r.out, "1 件のデータが見つかりました。\n2012-05-03\t東コース, 別館\n");
    // --not must precede a condition: given last it is exit 2, given first it picks the rounds the
    // blank-insensitive text does not match.
    r = RunCli({"select", file, "--text", "日記の み", "--ignore-blanks", "--not"});
    EXPECT_EQ(r.code, 2); // --not with no condition after it
    r = RunCli({"select", file, "--not", "--text", "日記の み", "--ignore-blanks"});
    EXPECT_EQ(r.out, "1 件のデータが見つかりました。\n"
                     "2012-06-10\t西\n"
                     "2012-05-03\t東コース, 別館\n");
    // No condition: every round is checked after a load.
    r = RunCli({"select", file});
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "3 件のデータが見つかりました。");
}

TEST_F(CliList, BadUsage) {
    // Each of these is a usage error: an unknown column, sorting by the diary, a direction other
    // than reverse, date-dir 2, month 13, a period or score range written without "..", a missing
    // settings file and text outside CP932.
    EXPECT_EQ(RunCli({"list", file, "--columns", "ColumnDate,ColumnNope"}).code, 2);
    EXPECT_EQ(RunCli({"list", file, "--sort", "ColumnDiary"}).code, 2); // not shown
    EXPECT_EQ(RunCli({"list", file, "--sort", "ColumnDate:up"}).code, 2);
    EXPECT_EQ(RunCli({"list", file, "--date-dir", "2"}).code, 2);
    EXPECT_EQ(RunCli({"select", file, "--period", "2012-13..2012-12"}).code, 2);
    EXPECT_EQ(RunCli({"select", file, "--score", "70-79"}).code, 2);
    EXPECT_EQ(RunCli({"select", file, "--settings", (dir / "none.ini").string()}).code, 2);
    EXPECT_EQ(RunCli({"select", file, "--text", "\xF0\x9F\x98\x80"}).code, 2); // not in CP932
    // A data file that cannot be opened is exit 1, not a usage error.
    CRun r = RunCli({"list", (dir / "none.lld").string()});
    EXPECT_EQ(r.code, 1);
}
