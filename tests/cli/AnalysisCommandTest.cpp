// linksledger-cli analysis: tables as JSON.
#include "cli/CliRunner.h"
#include "core/datafile/DataFile.h"
#include "support/Builders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace ll;
using namespace ll::test;
using Json = nlohmann::json;

namespace {

// Two rounds on A (one last year), one on B this year; A and B in the dictionary.
std::string WriteSample(const CTempDir& dir) {
    CGolfDoc doc;
    // Every hole is a 4 except the ninth, which is set to strokes - 32, so each nine totals
    // strokes. Both halves use the same figures, so the round totals twice that: 45 gives a ninth
    // hole of 13 and a round of 90.
    auto add = [&](int y, int m, int d, const char* course, int strokes) {
        std::vector<int> s(9, 4);
        s[8] = strokes - 32;
        CScore r = MakeRound(
            y, m, d, course,
            {MakeHalf("ＯＵＴ", Nine(4), s, Nine(2)), MakeHalf("ＩＮ", Nine(4), s, Nine(2))});
        // Each round is also added to the dictionaries, which is where the course list A, B
        // checked by the hole table comes from.
        doc.InsertRoundByDate(r);
        doc.AddRoundToDictionaries(r);
    };
    add(2024, 6, 1, "A", 45);
    add(2025, 3, 1, "A", 40);
    add(2025, 5, 1, "B", 42);
    std::string path = (dir / "s.lld").string();
    EXPECT_EQ(SaveDocumentFile(doc, path), EFileStatus::Ok);
    return path;
}

// A failed run returns a null value instead of parsing stdout, so the bad exit code is reported by
// EXPECT_EQ rather than as a parse exception on empty or error output.
Json RunJson(std::initializer_list<std::string> args, int expect = 0) {
    CRun r = RunCli(args);
    EXPECT_EQ(r.code, expect) << r.err;
    if (r.code != 0) return Json();
    return Json::parse(r.out);
}

} // namespace

TEST(CliAnalysis, ScoreTableColumnsRowsCaptionsBars) {
    CTempDir dir;
    auto file = WriteSample(dir);
    Json j = RunJson({"analysis", file, "--item", "1", "--today", "2025-07-01"});
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j["columns"][0], (Json{{"title", "ｺｰｽ"}, {"width", 176}, {"align", "left"}}));
    EXPECT_EQ(j["columns"][1]["align"], "right");
    EXPECT_EQ(j["note"], "Par72で換算してあります。");
    EXPECT_EQ(j["rows"][0][0], "■ データ全体 ■");
    EXPECT_EQ(j["rows"][0][1], "3");
    // The three rounds of 90, 80 and 84 average 254 / 3 = 84.67.
    EXPECT_EQ(j["rows"][0][2], "84.67");
    EXPECT_EQ(j["rows"][1][0], "A");
    EXPECT_EQ(j["rows"][2][0], "B");
    EXPECT_EQ(j["captions"].size(), 3u);
    // Of the 54 holes, 48 are played in 4. The ninth holes of 13, 8 and 10, each played twice, are
    // 38 over par, and 38 / 54 = 0.704. Par is kept on 48 / 54 = 89% of the holes.
    EXPECT_EQ(j["captions"][1], "Par4でのｽｺｱ : 平均 +0.704 (ﾊﾟｰｷｰﾌﾟ率 89%)");
    EXPECT_EQ(j["bars"][1]["total"], 54);
    // The six ninth holes all land in the last bucket, however far over par each one is.
    EXPECT_EQ(j["bars"][1]["counts"], (Json{0, 0, 48, 0, 0, 6}));
    EXPECT_EQ(j["bars"][1]["labels"][0], "ｲｰｸﾞﾙ");

    // Sorted by the average, reversed, and the captions of a chosen row.
    j = RunJson({"analysis", file, "--item", "1", "--sort", "2:reverse", "--row", "0"});
    // A averages 85, above the whole data's 84.67 and B's 84, so the reversed sort puts A first.
    // Its caption counts 36 holes that are (9 + 4) × 2 = 26 over par, and 26 / 36 = 0.722.
    EXPECT_EQ(j["rows"][0][0], "A");
    EXPECT_EQ(j["captions"][1], "Par4でのｽｺｱ : 平均 +0.722 (ﾊﾟｰｷｰﾌﾟ率 89%)");

    // This year only.
    j = RunJson({"analysis", file, "--item", "1", "--scope", "1", "--today", "2025-07-01"});
    // With today in 2025, only the March and May rounds count.
    EXPECT_EQ(j["rows"][0][1], "2");
}

TEST(CliAnalysis, HoleTableCourseAndAllItems) {
    CTempDir dir;
    auto file = WriteSample(dir);
    Json j = RunJson({"analysis", file, "--item", "17"});
    // Without --course, the first course in the dictionary is shown.
    EXPECT_EQ(j["course"], "A");
    EXPECT_EQ(j["courses"], (Json{"A", "B"}));
    EXPECT_FALSE(j.contains("note")); // only the tables whose figures are converted have one
    EXPECT_EQ(j["rows"][0][0], "ＯＵＴ Hole 1");
    // Course names match exactly: b finds no rounds, is echoed back as given, and the table holds
    // only the no-data message.
    j = RunJson({"analysis", file, "--item", "17", "--course", "b"});
    EXPECT_EQ(j["course"], "b");
    EXPECT_EQ(j["rows"], (Json{{"データがありません"}}));
    j = RunJson({"analysis", file, "--item", "17", "--course", "B"});
    EXPECT_EQ(j["rows"][0][2], "1");

    // With all, the answer is an array of one table per item, 0 to 21, each tagged with its
    // number.
    j = RunJson({"analysis", file, "--item", "all", "--row", "1"});
    ASSERT_TRUE(j.is_array());
    ASSERT_EQ(j.size(), 22u);
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(j[i]["item"], i);
        EXPECT_FALSE(j[i]["rows"].empty());
    }
}

TEST(CliAnalysis, BadUsage) {
    CTempDir dir;
    auto file = WriteSample(dir);
    // Exit code 2 marks usage errors: a missing --item, item 22 past the last (21), an unknown
    // tab, and sort, row, size, scope or date values the command rejects.
    EXPECT_EQ(RunCli({"analysis", file}).code, 2);
    EXPECT_EQ(RunCli({"analysis", file, "--item", "22"}).code, 2);
    EXPECT_EQ(RunCli({"analysis", file, "--item", "1", "--tab", "chart"}).code, 2);
    EXPECT_EQ(RunCli({"analysis", file, "--item", "1", "--sort", "x"}).code, 2);
    EXPECT_EQ(RunCli({"analysis", file, "--item", "1", "--sort", "40"}).code, 2);
    EXPECT_EQ(RunCli({"analysis", file, "--item", "1", "--row", "9"}).code, 2);
    EXPECT_EQ(RunCli({"analysis", file, "--item", "1", "--size", "640"}).code, 2);
    EXPECT_EQ(RunCli({"analysis", file, "--item", "1", "--scope", "3"}).code, 2);
    // Numbers beyond any range are usage errors too, never an abort.
    for (const char* opt : {"--sort", "--row", "--scope", "--item", "--date-dir", "--year-change"})
        EXPECT_EQ(RunCli({"analysis", file, "--item", "1", opt, "99999999999999"}).code, 2) << opt;
    EXPECT_EQ(RunCli({"analysis", file, "--item", "1", "--size", "99999999999x1"}).code, 2);
    EXPECT_EQ(RunCli({"analysis", file, "--item", "1", "--score", "1..99999999999"}).code, 2);
    EXPECT_EQ(RunCli({"analysis", file, "--item", "1", "--today", "2024-13-01"}).code, 2);
    EXPECT_EQ(RunCli({"analysis", file, "--item", "1", "--today", "2024-01-32"}).code, 2);
    EXPECT_EQ(RunCli({"analysis", file, "--item", "1", "--period", "2024-01..99999-01"}).code, 2);
    // A file that cannot be read gives exit 1 with a message on stderr, not a usage error.
    CRun r = RunCli({"analysis", (dir / "missing.lld").string(), "--item", "1"});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(r.err.empty());
}

TEST(CliAnalysis, GraphData) {
    CTempDir dir;
    auto file = WriteSample(dir);
    Json j = RunJson({"analysis", file, "--item", "1", "--tab", "graph", "--size", "800x500"});
    for (const char* key : {"first", "last", "dateSpan", "yearMode", "vMin", "vMax", "vStep",
                            "grid", "ticks", "area", "dots", "bars", "texts"})
        EXPECT_TRUE(j.contains(key)) << key;
    EXPECT_EQ(j["yearMode"], true);
    EXPECT_EQ(j["vMin"], 75); // 79 … 90 by 5
    EXPECT_EQ(j["vMax"], 90);
    EXPECT_EQ(j["vStep"], 5);
    EXPECT_EQ(j["dots"].size(), 3u);
    EXPECT_EQ(j["dots"][0]["x"], 80);
    EXPECT_EQ(j["dots"][0]["colour"], "#ff0000");
    EXPECT_EQ(j["grid"][0]["colour"], "#000000");
    EXPECT_EQ(j["grid"][1]["colour"], "#c0c0c0");
    EXPECT_EQ(j["grid"][0]["label"], " 75");
    EXPECT_EQ(j["ticks"][0]["label"], "24年");
    EXPECT_EQ(j["area"].size(), 2u);
    EXPECT_EQ(j["area"][0].size(), 4u);
    // Each round is a mark that says what it is; the average line runs over the dots.
    ASSERT_EQ(j["marks"].size(), 3u);
    EXPECT_EQ(j["marks"][0]["x"], 80);
    EXPECT_EQ(j["marks"][0]["dot"], true);
    const std::string text = j["marks"][0]["text"];
    EXPECT_NE(text.find(" A\nスコア "), std::string::npos); // date, course, then the value
    EXPECT_EQ(j["averageLine"].size(), 3u);
    bool legend = false;
    for (const auto& t : j["texts"])
        if (t["text"] == "５ラウンドの平均") legend = true;
    EXPECT_TRUE(legend);

    j = RunJson({"analysis", file, "--item", "all", "--tab", "graph", "--scope", "1", "--today",
                 "2025-07-01"});
    ASSERT_EQ(j.size(), 22u);
    EXPECT_EQ(j[0]["bars"].size(), 2u); // March and May of this year
    // There are twelve ticks for the year, although only two months have rounds.
    EXPECT_EQ(j[0]["ticks"].size(), 12u);
    EXPECT_EQ(j[17]["course"], "A");
    EXPECT_TRUE(j[17]["scroll"]["width"].is_number());

    // Nothing checked in that year: only the message.
    j = RunJson({"analysis", file, "--item", "5", "--tab", "graph", "--scope", "2", "--today",
                 "2030-01-01"});
    EXPECT_EQ(j["first"], nullptr);
    EXPECT_EQ(j["texts"][0]["text"], "データがありません");
}
