/*
 * Runs the whs command on a saved document and checks its JSON. With only a file it prints the
 * handicap history, with --as-of it cuts the history at a date, and with --course, --green, --tee
 * and --halves it prints a tee's course handicap. WhsCliDoc builds the rounds and Saved writes
 * them. Index, rating and differential values are in tenths, so 153 is 15.3. Further tests cover
 * bad options and unreadable files, a WHS chunk whose round count does not match the scores, and
 * the WHS values that dump shows.
 */
#include "cli/CliRunner.h"
#include "core/datafile/DataFile.h"
#include "support/WhsFixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace ll;
using namespace ll::test;
using Json = nlohmann::json;

namespace {

// Three 18-hole rounds of bogeys on "Ｔ" (16.3 each: index 14.3 after the third), a nine-hole
// round (17.0: index 15.3), and, first in the document, a later round set not to count.
CGolfDoc WhsCliDoc() {
    CGolfDoc doc;
    doc.Reset(false);
    doc.courses = {WhsCourse()};
    const std::vector<int> none(9, -1);
    doc.rounds.push_back(WhsRound(2024, 3, 5, {{"ＯＵＴ", OverPar(1)}, {"ＩＮ", OverPar(1)}}));
    // The first round, 03-05, is the latest and is flagged kNotCounted; the loop then adds 03-01
    // to 03-03, and the nine-hole 03-04 has an all -1 ＩＮ half.
    doc.rounds[0].whs.flags = CScoreWhs::kNotCounted;
    for (int d : {1, 2, 3})
        doc.rounds.push_back(WhsRound(2024, 3, d, {{"ＯＵＴ", OverPar(1)}, {"ＩＮ", OverPar(1)}}));
    doc.rounds.push_back(WhsRound(2024, 3, 4, {{"ＯＵＴ", OverPar(1)}, {"ＩＮ", none}}));
    return doc;
}

std::string Saved(const CTempDir& dir, const CGolfDoc& doc, const char* name = "score.lld") {
    const std::string path = (dir / name).string();
    EXPECT_EQ(SaveDocumentFile(doc, path), EFileStatus::Ok);
    return path;
}

} // namespace

TEST(CliWhs, HistoryWithEveryRoundInDocumentOrder) {
    CTempDir dir;
    const std::string data = Saved(dir, WhsCliDoc());
    CRun r = RunCli({"whs", data});
    ASSERT_EQ(r.code, 0) << r.err;
    const Json j = Json::parse(r.out);
    // 15.3 is the index after the nine-hole round, the last by date among counted rounds.
    EXPECT_EQ(j["handicapIndex"], 153);
    EXPECT_TRUE(j["lowHandicapIndex"].is_null());
    EXPECT_EQ(j["cap"], "none");
    ASSERT_EQ(j["rounds"].size(), 5u);

    // The not-counted round still gets a course handicap from the 15.3 in effect: 15.3 x 128 / 113
    // + (71.5 - 72) = 16.83, rounded to 17.
    EXPECT_EQ(j["rounds"][0], Json::parse(R"({
        "index": 0, "date": "2024-03-05", "course": "Ｔ", "holes": 18, "counted": false,
        "reason": "ハンディキャップに使わないラウンドです。", "courseRating": 715, "slope": 128,
        "par": 72, "pcc": 0, "indexInEffect": 153, "courseHandicap": 17, "adjustedGross": 90,
        "differential": 163, "exceptional": 0, "inRecord": false, "used": false,
        "indexAfter": 153})"));
    // The earliest round has no index before it, so indexInEffect, courseHandicap and indexAfter
    // are null.
    EXPECT_EQ(j["rounds"][1], Json::parse(R"({
        "index": 1, "date": "2024-03-01", "course": "Ｔ", "holes": 18, "counted": true,
        "courseRating": 715, "slope": 128, "par": 72, "pcc": 0, "indexInEffect": null,
        "courseHandicap": null, "adjustedGross": 90, "differential": 163, "exceptional": 0,
        "inRecord": true, "used": true, "indexAfter": null})"));
    EXPECT_EQ(j["rounds"][3]["indexAfter"], 143);
    EXPECT_EQ(j["rounds"][3]["used"], false); // equal differentials: the earliest is marked
    // The nine-hole round uses the nine's rating 35.7, par 36 and its own slope, and its 17.0
    // raises the index back to 15.3.
    const Json& nine = j["rounds"][4];
    EXPECT_EQ(nine["holes"], 9);
    EXPECT_EQ(nine["courseRating"], 357);
    EXPECT_EQ(nine["par"], 36);
    EXPECT_EQ(nine["indexInEffect"], 143);
    EXPECT_EQ(nine["courseHandicap"], 8);
    EXPECT_EQ(nine["adjustedGross"], 45);
    EXPECT_EQ(nine["differential"], 170);
    EXPECT_EQ(nine["indexAfter"], 153);

    // Cutting at 03-03 leaves out the 03-04 nine-hole round, so the index is the 14.3 of the three
    // bogey rounds.
    r = RunCli({"whs", data, "--as-of", "2024-03-03"});
    ASSERT_EQ(r.code, 0) << r.err;
    const Json asOf = Json::parse(r.out);
    EXPECT_EQ(asOf["handicapIndex"], 143);
    EXPECT_EQ(asOf["rounds"][4]["reason"], "基準日より後のラウンドです。");
    EXPECT_TRUE(asOf["rounds"][4]["indexAfter"].is_null());
    EXPECT_EQ(asOf["rounds"][3]["counted"], true);
}

TEST(CliWhs, CourseHandicapOfATee) {
    CTempDir dir;
    const std::string data = Saved(dir, WhsCliDoc());
    const std::string empty = Saved(dir, CGolfDoc(), "empty.lld");
    auto run = [&](const std::vector<std::string>& extra) {
        std::vector<std::string> args = {"whs",     data,     "--course", "Ｔ",
                                         "--green", "ベント", "--tee",    "レギュラー"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunCli(args);
    };

    // Course handicap for the index 15.3 in the file: 17, as for the 03-05 round.
    CRun r = run({"--halves", "ＯＵＴ,ＩＮ"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Json::parse(r.out), Json::parse(R"({"courseHandicap": 17, "courseRating": 715,
                                                  "slope": 128, "par": 72})"));
    // A plus index is negative: -1.5 x 128 / 113 - 0.5 = -2.2, rounded to -2; ＩＮ,ＯＵＴ finds the
    // same slope as ＯＵＴ,ＩＮ.
    r = run({"--halves", "ＩＮ,ＯＵＴ", "--index", "+1.5"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Json::parse(r.out)["courseHandicap"], -2);
    r = run({"--halves", "ＯＵＴ"}); // nine holes: 7.7 x 126 / 113 - 0.3 = 8.29
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Json::parse(r.out), Json::parse(R"({"courseHandicap": 8, "courseRating": 357,
                                                  "slope": 126, "par": 36})"));

    // Each failure gives an exit code and text that stderr must contain; stdout must stay empty.
    struct {
        std::vector<std::string> extra;
        int code;
        const char* message;
    } const failures[] = {
        {{"--halves", "ＩＮ"}, 1, "コースレートがありません。"},
        {{"--halves", "ＯＵＴ,ＷＥＳＴ"}, 2, "ハーフが登録されていません。"},
        {{"--halves", "ＯＵＴ,ＩＮ", "--index", "12.45"}, 2, "--index"},
        {{"--halves", "ＯＵＴ,ＩＮ,ＥＡＳＴ"}, 2, "--halves"},
    };
    for (const auto& f : failures) {
        r = run(f.extra);
        EXPECT_EQ(r.code, f.code) << f.message;
        EXPECT_NE(r.err.find(f.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    // No index in the file and none given.
    r = RunCli({"whs", empty, "--course", "Ｔ", "--green", "ベント", "--tee", "レギュラー",
                "--halves", "ＯＵＴ"});
    EXPECT_EQ(r.code, 2); // the empty file has no such course
    r = RunCli({"whs",
                Saved(
                    dir,
                    [] {
                        CGolfDoc d;
                        d.courses = {WhsCourse()};
                        return d;
                    }(),
                    "courses.lld"),
                "--course", "Ｔ", "--green", "ベント", "--tee", "レギュラー", "--halves",
                "ＯＵＴ"});
    // The courses exist but there are no rounds and no --index, so there is no index to use: exit
    // 1.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("ハンディキャップ インデックスがありません"), std::string::npos);
}

TEST(CliWhs, BadOptionsAndUnreadableFiles) {
    CTempDir dir;
    const std::string data = Saved(dir, WhsCliDoc());
    // Month 13, a course without green and tee, and --index without a course are all usage errors.
    EXPECT_EQ(RunCli({"whs", data, "--as-of", "2024-13-01"}).code, 2);
    EXPECT_EQ(RunCli({"whs", data, "--course", "Ｔ", "--halves", "ＯＵＴ"}).code, 2);
    EXPECT_EQ(RunCli({"whs", data, "--index", "10.0"}).code, 2);
    CRun r = RunCli({"whs", (dir / "missing.lld").string()});
    EXPECT_EQ(r.code, 1);
    // The message names the file that could not be read.
    EXPECT_NE(r.err.find("missing.lld"), std::string::npos);
    WriteFile(dir / "bad.lld", "not a data file");
    EXPECT_EQ(RunCli({"whs", (dir / "bad.lld").string()}).code, 1);
}

TEST(CliWhs, ValuesThatCannotBelongToTheRoundsAreToldOnStderr) {
    CTempDir dir;
    CGolfDoc doc = WhsCliDoc();
    // The document is serialised with all five rounds, then again without the last one.
    const std::string five = StoreDocument(doc);
    doc.rounds.pop_back();
    std::string four = StoreDocument(doc);
    // The four-round file with the five-round file's WHS1 chunk.
    four = four.substr(0, four.rfind("WHS1")) + five.substr(five.rfind("WHS1"));
    const std::string path = (dir / "mixed.lld").string();
    WriteFile(path, four);
    CRun r = RunCli({"whs", path});
    ASSERT_EQ(r.code, 0) << r.err;
    // The load still succeeds; the mismatched WHS chunk is dropped with a warning naming the file
    // and both counts.
    EXPECT_EQ(r.err, path + " のWHSデータ（5ラウンド分）はスコアデータ（4ラウンド）と数が合わない"
                            "ため、読み込みませんでした。\n");
    // Left out as a whole: no slope, so no round counts.
    const Json j = Json::parse(r.out);
    EXPECT_TRUE(j["handicapIndex"].is_null());
    EXPECT_EQ(j["rounds"][1]["reason"], "スロープレーティングがありません。");
    // info reports the same mismatch on stderr.
    r = RunCli({"info", path});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.err.find("数が合わない"), std::string::npos);
}

TEST(CliWhs, DumpShowsTheValues) {
    CTempDir dir;
    CGolfDoc doc = WhsCliDoc();
    // The braces fill flags, pcc, rating and slope in that order, as the dump below shows.
    doc.rounds[1].whs = {0, -5, 712, 131};
    CRun r = RunCli({"dump", Saved(dir, doc)});
    ASSERT_EQ(r.code, 0) << r.err;
    const Json j = Json::parse(r.out);
    // The not-counted round dumps flags 1, with rating -1 and slope 0 since none were set.
    EXPECT_EQ(j["rounds"][0]["whs"], Json::parse(R"({"flags": 1, "pcc": 0, "rating": -1,
                                                     "slope": 0})"));
    EXPECT_EQ(j["rounds"][1]["whs"], Json::parse(R"({"flags": 0, "pcc": -5, "rating": 712,
                                                     "slope": 131})"));
    const Json& course = j["courses"][0];
    // The slope entry is keyed by green, both halves and tee.
    EXPECT_EQ(course["slopes"][0], Json::parse(R"({"green": "ベント", "halfA": "ＩＮ",
        "halfB": "ＯＵＴ", "tee": "レギュラー", "slope": 128})"));
    EXPECT_EQ(course["nineRates"][0]["rating"], 357);
    EXPECT_EQ(course["halves"][0]["strokeIndex"], Json::parse("[7, 3, 17, 1, 11, 5, 15, 9, 13]"));
}
