/*
 * Runs the jga, fgolf and fgolf-notice commands on HandicapSampleDocument saved to a fresh folder,
 * and compares the declarations they write with golden files under LL_TEST_DATA_DIR/handicap. Each
 * case also checks whether the data file changed: the jga runs leave it as it was, and fgolf
 * writes handicaps back only with --save. --today pins the date from which the two-year window is
 * counted, so the goldens do not depend on when the tests run.
 */
#include "cli/CliRunner.h"
#include "core/datafile/DataFile.h"
#include "support/HandicapFixtures.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

std::string Golden(const std::string& name) {
    return ReadFile(std::filesystem::path(LL_TEST_DATA_DIR) / "handicap" / name);
}

// EXPECT is used rather than ASSERT because gtest's ASSERT cannot appear in a function that
// returns a value. A failed load still returns the empty document.
CGolfDoc Load(const std::string& path) {
    CGolfDoc doc;
    EXPECT_TRUE(LoadDocumentFile(doc, path, false).ok());
    return doc;
}

} // namespace

TEST(CliHandicap, JgaFileInBothFormats) {
    CTempDir dir;
    const std::string data = (dir / "score.lld").string();
    ASSERT_EQ(SaveDocumentFile(HandicapSampleDocument(), data), EFileStatus::Ok);
    const std::string before = ReadFile(data);

    // stdout carries only the estimated handicap, 8.0.
    CRun r = RunCli({"jga", data, "-o", (dir / "Jga.txt").string(), "--today", "2024-03-01"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "8.0\n");
    EXPECT_EQ(ReadFile(dir / "Jga.txt"), Golden("JgaDetailed.txt"));

    r = RunCli(
        {"jga", data, "-o", (dir / "Simple.txt").string(), "--simple", "--today", "2024-03-01"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadFile(dir / "Simple.txt"), Golden("JgaSimple.txt"));
    EXPECT_EQ(ReadFile(data), before); // the estimate is not stored

    // With only submitted cards nine rounds remain: the requirement message, no file.
    r = RunCli({"jga", data, "-o", (dir / "Card.txt").string(), "--card", "--today", "2024-03-01"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("【コースレートが入ったスコアカード】が１０ラウンド以上必要です。"),
              std::string::npos);
    // A refused declaration leaves no output file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "Card.txt"));

    // Two years after the newest round nothing qualifies, unless --year; the message says so.
    r = RunCli({"jga", data, "-o", (dir / "Old.txt").string(), "--today", "2026-03-01"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("過去２年以内のスコアカードがありません。"), std::string::npos) << r.err;
    // --year lifts the two-year limit and yields the same declaration as the run dated 2024-03-01.
    r = RunCli({"jga", data, "-o", (dir / "Old.txt").string(), "--year", "--today", "2026-03-01"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(ReadFile(dir / "Old.txt"), Golden("JgaDetailed.txt"));
}

TEST(CliHandicap, FirstThenRevisedDeclaration) {
    CTempDir dir;
    const std::string data = (dir / "score.lld").string();
    ASSERT_EQ(SaveDocumentFile(HandicapSampleDocument(), data), EFileStatus::Ok);

    // Without --save the first declaration leaves the data file alone.
    CRun r = RunCli({"fgolf", data, "-o", (dir / "Try.txt").string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadFile(dir / "Try.txt"), Golden("FGolfFirst.txt"));
    // Without --save, no handicap has been declared yet.
    EXPECT_EQ(Load(data).fgolf.lastHdcp, kNoHandicap);

    // With --save, the handicap is stored in tenths, so 9.3 becomes 93. A first declaration sets
    // both the last and the previous handicap to it.
    r = RunCli({"fgolf", data, "-o", (dir / "First.txt").string(), "--save"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "9.3\n");
    EXPECT_EQ(ReadFile(dir / "First.txt"), Golden("FGolfFirst.txt"));
    CGolfDoc doc = Load(data);
    EXPECT_EQ(doc.fgolf.lastHdcp, 93);
    EXPECT_EQ(doc.fgolf.prevHdcp, 93);
    EXPECT_EQ(doc.rounds[7].fgolfHandicap, 95); // the provisional handicap
    EXPECT_EQ(doc.rounds[7].fgolfControlGross, 73);
    EXPECT_EQ(doc.rounds[3].fgolfHandicap, kNoHandicap); // no yardage: not in the slots

    // A handicap is declared now, so the revised declaration is the default. 9.3 does not
    // improve on 9.3: nothing changes and the notice stays off.
    r = RunCli({"fgolf", data, "-o", (dir / "Revised.txt").string(), "--save"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "9.3\n");
    EXPECT_EQ(ReadFile(dir / "Revised.txt"), Golden("FGolfRevised.txt"));
    EXPECT_EQ(RunCli({"fgolf-notice", data}).out, "no\n");

    // Against a last handicap of 10.5 the revised one is better by 1.2.
    doc = Load(data);
    // 105 means 10.5, and the recomputed 9.3 is better by 1.2, so the notice turns on.
    doc.fgolf.lastHdcp = 105;
    ASSERT_EQ(SaveDocumentFile(doc, data), EFileStatus::Ok);
    r = RunCli({"fgolf-notice", data});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out,
              "yes\nおめでとうございます。ハンデがアップします。\n\nメニューのｵﾌﾟｼｮﾝ(O)から、"
              "ハンデ申告が出来ます。\n");
    // --revised --save moves the old 10.5 into prevHdcp and stores 9.3 as lastHdcp.
    r = RunCli({"fgolf", data, "-o", (dir / "Revised2.txt").string(), "--revised", "--save"});
    EXPECT_EQ(r.code, 0) << r.err;
    doc = Load(data);
    EXPECT_EQ(doc.fgolf.lastHdcp, 93);
    EXPECT_EQ(doc.fgolf.prevHdcp, 105);
}

TEST(CliHandicap, Failures) {
    CTempDir dir;
    const std::string data = (dir / "score.lld").string();
    CGolfDoc doc = HandicapSampleDocument();
    // Four rounds fall below both minimums: five cards with a total yardage for a first
    // declaration, and ten cards for a revised one.
    doc.rounds.resize(4);
    ASSERT_EQ(SaveDocumentFile(doc, data), EFileStatus::Ok);

    CRun r = RunCli({"fgolf", data, "-o", (dir / "F.txt").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("【総距離が入ったスコアカード】が５ラウンド以上必要です。"),
              std::string::npos);
    r = RunCli({"fgolf", data, "-o", (dir / "F.txt").string(), "--revised"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("スコアカードが【１０ラウンド】必要です。"), std::string::npos);
    // Passing --first together with --revised, or running jga without -o, is a usage error (exit
    // 2).
    EXPECT_EQ(RunCli({"fgolf", data, "-o", "x.txt", "--first", "--revised"}).code, 2);
    EXPECT_EQ(RunCli({"jga", data}).code, 2);

    // The declaration cannot be written: reported, and --save stores nothing.
    ASSERT_EQ(SaveDocumentFile(HandicapSampleDocument(), data), EFileStatus::Ok);
    const std::string before = ReadFile(data);
    // The output path lies in a folder that does not exist. The run exits with 1, and despite
    // --save the data file keeps its bytes.
    r = RunCli({"fgolf", data, "-o", (dir / "no-such-dir" / "F.txt").string(), "--save"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("ファイルを作成出来ません!!"), std::string::npos);
    EXPECT_EQ(ReadFile(data), before);
    r = RunCli(
        {"jga", data, "-o", (dir / "no-such-dir" / "J.txt").string(), "--today", "2024-03-01"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("ファイルを作成出来ません!!"), std::string::npos);
}
