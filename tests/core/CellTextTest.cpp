/*
 * Checks the text that each round-list column kind produces for one round, the byte limits on long
 * texts, and the column table's keys, titles, widths and alignment. Each table case starts from a
 * fresh TwoHalves round and applies its own edit, if it has one. It then converts CellText for one
 * kind from CP932 to UTF-8 and compares it with the expected string. In these cases '*' marks a
 * value that was not entered, and '---' marks a kind outside the table.
 */
#include "core/roundlist/CellText.h"
#include "core/roundlist/ColumnTable.h"
#include "support/Builders.h"

#include <functional>
#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

// Two halves of par 4: the front all pars with two putts (every green in regulation), the back
// with a bogey, a birdie, a double, an eagle, a chip-in and one of three missed greens
// saved.
CScore TwoHalves() {
    // Worked totals: the front has 9×4 = 36 strokes and 18 putts. The back has 5+3+6+4+4+4+4+4+2 =
    // 36 strokes and 2+1+2+1+2+2+2+2+0 = 14 putts. So the score is 72, putts 32, front minus back
    // 0, and the putt difference 18−14 = 4. On the back, holes 1, 3 and 4 take more than par minus
    // 2 strokes before the putts, so 15 of 18 greens give 83%. Hole 4 still makes par, so recovery
    // is 1 of 3, or 33%.
    CScore r = MakeRound(
        2012, 3, 4, "テスト",
        {MakeHalf("ＯＵＴ", Nine(4), Nine(4), Nine(2)),
         MakeHalf("ＩＮ", Nine(4), {5, 3, 6, 4, 4, 4, 4, 4, 2}, {2, 1, 2, 1, 2, 2, 2, 2, 0})});
    return r;
}

// One table row: a label for failure messages, an optional edit (an empty std::function is skipped
// by the `if (c.edit)` test), the column kind, and the expected UTF-8 text.
struct CCase {
    const char* what;
    std::function<void(CScore&)> edit;
    int kind;
    const char* text; // UTF-8
};

} // namespace

TEST(CellText, EveryKindFamily) {
    // Worked rates for this round: par or better on 16 of 18 holes gives 89%, and bogey or better
    // on 17 of 18 gives 94%. The par count is 9 on the front plus 5 on the back, 14.
    const CCase cases[] = {
        {"No is empty", {}, 0, ""},
        {"date", {}, 1, "2012-03-04"},
        {"weather", [](CScore& r) { r.weather = 3; }, 2, "曇り／雨"},
        {"weather outside the table", [](CScore& r) { r.weather = 7; }, 2, "*"},
        {"wind", [](CScore& r) { r.wind = 3; }, 3, "不明"},
        {"comment", [](CScore& r) { r.comment = S("雨, 風"); }, 4, "雨, 風"},
        {"course", {}, 5, "テスト"},
        {"green", {}, 6, "ベント"},
        {"tee", {}, 7, "レギュラー"},
        {"par", {}, 8, "72"},
        {"yards not entered", {}, 9, "*"},
        {"score", {}, 10, "72"},
        {"putts", {}, 11, "32"},
        {"OB not entered", {}, 12, "*"},
        {"bunkers not entered", {}, 14, "*"},
        {"bunkers",
         [](CScore& r) {
             // Filling with 0 makes the marks count as entered. Only hole 3 carries a nonzero
             // mark, and the column shows 1 although that mark is 2.
             r.halves[0].bunker.fill(0);
             r.halves[0].bunker[2] = 2;
         },
         14, "1"},
        {"score 72",
         [](CScore& r) {
             // With par 71 and 84 strokes the cell shows 85: the score is shifted by 72 − 71 onto
             // a par-72 basis.
             r.totalPar = 71;
             r.totalScore = 84;
         },
         15, "85"},
        {"putts per 18 of one half",
         [](CScore& r) {
             // With only one half left, its 18 putts are doubled to 36, a per-18-hole figure.
             r.halves.pop_back();
             r.totalPutts = 18;
         },
         16, "36"},
        {"front name", {}, 20, "ＯＵＴ"},
        {"back score", {}, 27, "36"},
        {"front putts", {}, 22, "18"},
        {"front OB not entered", {}, 23, "*"},
        {"extra name, no third half", {}, 32, "*"},
        {"extra score, no third half", {}, 33, "*"},
        {"extra bunkers, no third half", {}, 37, "*"},
        {"JGA handicap", [](CScore& r) { r.jgaHandicap = 125; }, 38, "12.5"},
        {"JGA plus handicap", [](CScore& r) { r.jgaHandicap = -25; }, 38, "+2.5"},
        {"JGA no handicap", {}, 38, "*"},
        {"JGA rating", [](CScore& r) { r.jgaCourseRating = 712; }, 39, "71.2"},
        {"JGA rating none", {}, 39, "*"},
        {"JGA control gross", [](CScore& r) { r.jgaControlGross = 95; }, 40, "95"},
        {"JGA differential", [](CScore& r) { r.jgaDifferential = 105; }, 41, "10.5"},
        {"JGA negative differential", [](CScore& r) { r.jgaDifferential = -34; }, 41, "-3.4"},
        {"JGA small negative", [](CScore& r) { r.jgaDifferential = -5; }, 41, "-0.5"},
        {"JGA card", [](CScore& r) { r.jgaCardSubmitted = 1; }, 42, "提出"},
        {"JGA no card", {}, 42, "*"},
        {"FGOLF handicap", [](CScore& r) { r.fgolfHandicap = 0; }, 43, "0.0"},
        {"FGOLF yardage", [](CScore& r) { r.fgolfYardage = 6512; }, 44, "6512"},
        {"FGOLF rating unknown", {}, 45, "*"},
        {"FGOLF yardage too short", [](CScore& r) { r.fgolfCourseRating = 0; }, 45, "ﾔｰﾄﾞ不足"},
        {"FGOLF rating", [](CScore& r) { r.fgolfCourseRating = 707; }, 45, "70.7"},
        {"FGOLF control gross none", {}, 46, "*"},
        {"FGOLF diff none, rating unknown", {}, 47, "*"},
        {"FGOLF diff none, short yardage", [](CScore& r) { r.fgolfCourseRating = 0; }, 47,
         "ﾔｰﾄﾞ不足"},
        {"FGOLF diff", [](CScore& r) { r.fgolfDifferential = -12; }, 47, "-1.2"},
        {"par keep", {}, 48, "89%"},
        {"par on", {}, 49, "83%"},
        {"bogey keep", {}, 50, "94%"},
        {"bogey on", {}, 51, "94%"},
        {"recovery", {}, 52, "33%"},
        {"recovery, every green hit", [](CScore& r) { r.halves.pop_back(); }, 52, "All ParOn"},
        {"recovery, no putts", [](CScore& r) { r.halves.clear(); }, 52, "*"},
        {"fairway keep none entered", {}, 53, "*"},
        {"fairway keep", [](CScore& r) { r.halves[0].fairway = {1, 0, 1, 1, -1, -1, -1, -1, -1}; },
         53, "75%"},
        {"sand save, nothing entered", {}, 54, "*"},
        {"sand save, no bunker", [](CScore& r) { r.halves[0].bunker.fill(0); }, 54, "NoBunker"},
        {"sand save", [](CScore& r) { r.halves[0].bunker = {1, 2, 2, 0, 0, 0, 0, 0, 0}; }, 54,
         "33%"},
        {"eagles", {}, 55, "1"},
        {"birdies", {}, 56, "1"},
        {"pars", {}, 57, "14"},
        {"bogeys", {}, 58, "1"},
        {"doubles", {}, 59, "1"},
        {"triples", {}, 60, "0"},
        {"counts, no halves", [](CScore& r) { r.halves.clear(); }, 57, "*"},
        {"chip-ins", {}, 61, "1"},
        {"four putts", {}, 65, "0"},
        {"putt counts, no putts entered",
         [](CScore& r) {
             // Every putt entry of both halves is set to -1, so the putt-count kinds report
             // nothing entered.
             r.halves[0].putts[0].fill(-1);
             r.halves[1].putts[0].fill(-1);
         },
         62, "*"},
        {"score difference", {}, 66, "0"},
        {"putt difference", {}, 67, "4"},
        {"score difference, negative", [](CScore& r) { r.halves[1].strokesTotal[0] = 40; }, 66,
         "-4"},
        {"score difference, one half", [](CScore& r) { r.halves.pop_back(); }, 66, "*"},
        {"companion group",
         [](CScore& r) {
             // Kinds 71 to 73 read the second companion entry; the later cases show kind 76
             // reading entry 2 and kind 68 reading entry 0.
             r.matches[1] = {S("友人"), S("山田"), {-1, -1, -1}, 92, 0, 0};
         },
         71, "友人"},
        {"companion name",
         [](CScore& r) {
             r.matches[1] = {S("友人"), S("山田"), {-1, -1, -1}, 92, 0, 0};
         },
         72, "山田"},
        {"companion score",
         [](CScore& r) {
             r.matches[1] = {S("友人"), S("山田"), {-1, -1, -1}, 92, 0, 0};
         },
         73, "92"},
        {"companion score not entered",
         [](CScore& r) {
             r.matches[2] = {S("友人"), S("山田"), {-1, -1, -1}, -1, 0, 0};
         },
         76, "*"},
        {"empty companion", [](CScore& r) { r.matches[0].group = S("友人"); }, 68, "*"},
        {"no fourth companion entry", [](CScore& r) { r.matches.resize(1); }, 75, "*"},
        {"play fee", [](CScore& r) { r.playFee = 12000; }, 77, "12,000"},
        {"play fee negative", [](CScore& r) { r.playFee = -1234567; }, 77, "-1,234,567"},
        {"no play fee", {}, 77, "*"},
        {"points",
         [](CScore& r) {
             // Points are summed over the entries: 1500 + (−300) = 1200, shown with a thousands
             // separator as 1,200.
             r.matches[0].points = 1500;
             r.matches[2].points = -300;
         },
         78, "1,200"},
        {"no points", {}, 78, "*"},
        {"diary", [](CScore& r) { r.diary = S("晴れ\r\n二行目"); }, 79, "晴れ\r\n二行目"},
        {"kind above the table", {}, 80, "---"},
        {"negative kind", {}, -1, "---"},
    };
    for (const auto& c : cases) {
        // Each case gets its own round, so no edit carries over into a later case.
        CScore r = TwoHalves();
        if (c.edit) c.edit(r);
        EXPECT_EQ(text::Cp932ToUtf8(CellText(r, c.kind)), c.text) << c.what;
    }
}

TEST(CellText, LongTextsAreCutOnlyWhereShown) {
    CScore r = TwoHalves();
    // 254 single bytes and a two-byte character across the 255th byte.
    r.diary = std::string(254, 'a') + S("あ") + "tail";
    // The cut falls before the two-byte character rather than through it, leaving 254 bytes.
    EXPECT_EQ(CellText(r, kColDiary), std::string(254, 'a'));
    r.comment = std::string(300, 'c');
    // CellText keeps all 300 bytes; only ListCellText cuts to 255.
    EXPECT_EQ(CellText(r, kColComment).size(), 300u);
    EXPECT_EQ(ListCellText(r, kColComment, 0).size(), 255u);
    // The number column shows the row index plus one, right-aligned to four characters; 12344
    // gives 12345, which needs no padding.
    EXPECT_EQ(ListCellText(r, kColNo, 0), "   1");
    EXPECT_EQ(ListCellText(r, kColNo, 12344), "12345");
}

TEST(ColumnTable, KeysAndTitles) {
    // Kinds 0 to 79 fill the table; each key maps back to its own kind and has a non-empty title.
    EXPECT_EQ(kColumnTable.size(), 80u);
    for (int k = 0; k < kColumnCount; ++k) {
        EXPECT_EQ(ColumnKindOfKey(kColumnTable[k].key), k);
        EXPECT_FALSE(ColumnTitle(k).empty());
    }
    // These three keys resolve to the FGolf columns; an unknown key gives -1.
    EXPECT_EQ(ColumnKindOfKey("ColumnRate"), kColFGolfRate);
    EXPECT_EQ(ColumnKindOfKey("ColumnControl"), kColFGolfCtrl);
    EXPECT_EQ(ColumnKindOfKey("ColumnHdcp"), kColFGolfDiff);
    EXPECT_EQ(ColumnKindOfKey("ColumnNope"), -1);
    EXPECT_EQ(kColumnTable[kColBogeyKeep].width, 80);
    EXPECT_EQ(kColumnTable[kColNo].align, EColumnAlign::Center);
    EXPECT_EQ(kColumnTable[75].key, "ColumnMember3Name");
    EXPECT_EQ(text::Cp932ToUtf8(ColumnShortTitle(41)), "Jﾃﾞｨﾌｧﾚﾝｼｬﾙ");
    EXPECT_EQ(text::Cp932ToUtf8(ColumnTitle(66)), "前半と後半のスコア差");
    // Kind 80, one past the table, gives an empty title.
    EXPECT_TRUE(ColumnTitle(80).empty());
}
