/*
 * Tests text folding and searching on CP932 bytes, the per-round match rule of each selection
 * type, how the selection methods combine matches with the list's check marks, and the full run
 * step with its sorting and saving options. Test strings are written in UTF-8 and converted with
 * S, so FoldText and ContainsText see double-byte characters; results are converted back for
 * comparison. SampleDoc stores three rounds out of date order, and MatchingRounds returns the
 * indices of the rounds one matcher accepts.
 */
#include "core/selection/Selection.h"
#include "core/selection/TextFold.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

TEST(TextFold, Cases) {
    struct CCase {
        const char* in;
        CTextFold fold;
        const char* out; // UTF-8
    };
    // The flags in order are blank removal, kana folding, width folding and case folding, as the
    // cases below show.
    const CTextFold none{}, blanks{true, false, false, false}, kana{false, true, false, false},
        width{false, false, true, false}, upper{false, false, false, true},
        all{true, true, true, true};
    // Width folding turns full-width letters, digits and the ideographic blank into ASCII, and
    // katakana into half-width forms with separate voiced marks. Kana folding turns hiragana,
    // including its repeat mark, into katakana. Case folding raises letters to upper case, Greek
    // and Cyrillic included.
    const CCase cases[] = {
        {"ＡＢＣ ａｂ　c", none, "ＡＢＣ ａｂ　c"},
        {"ＡＢＣ ａｂ　c", blanks, "ＡＢＣａｂc"},
        {"ＡＢＣ ａｂ　c", width, "ABC ab c"},
        {"ＡＢＣ ａｂ　c", upper, "ＡＢＣ ＡＢ　C"},
        {"ＡＢＣ ａｂ　c", CTextFold::Name(), "ABCABC"},
        {"ごるふ場ゝ", kana, "ゴルフ場ヽ"},
        {"ガパヴ・ー「０」", width, "ｶﾞﾊﾟｳﾞ･ｰ｢0｣"},
        {"ごるふ", {false, true, true, false}, "ｺﾞﾙﾌ"},
        {"ごるふ", width, "ごるふ"}, // hiragana has no half-width form
        {"αβ ёж", upper, "ΑΒ ЁЖ"},
        {"ｶﾞa　ｂ", all, "ｶﾞAB"},
        {"ヵヶ", width, "ヵヶ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::Cp932ToUtf8(FoldText(S(c.in), c.fold)), c.out) << c.in;
    // A lead byte without its second byte is kept as it is.
    EXPECT_EQ(FoldText("a\x83", upper), "A\x83");
}

TEST(TextFold, ContainsOnlyAtCharacterStarts) {
    // "ア" is 0x83 0x41 and "ソ" 0x83 0x5C: their second bytes are "A" and "\".
    EXPECT_FALSE(ContainsText(S("アイ"), "A"));
    EXPECT_FALSE(ContainsText(S("ソ"), "\\"));
    EXPECT_TRUE(ContainsText(S("アA"), "A"));
    // Matches that start on a character boundary are found inside double-byte text, an empty
    // needle is found in any text, and nothing is found in empty text.
    EXPECT_TRUE(ContainsText(S("ゴルフ場"), S("ルフ")));
    EXPECT_TRUE(ContainsText("abc", ""));
    EXPECT_FALSE(ContainsText("", "a"));
}

namespace {

// Rounds: 0 Feb 31 2012 on "Ab c Club" (green "ベント"), 1 2012-03-10 on "西コース" (green
// "コーライ", halves "ＯＵＴ" and "ＩＮ"), 2 2011-12-31 with a companion only among the
// other-group entries and a diary.
CGolfDoc SampleDoc() {
    CGolfDoc doc;
    CScore a = MakeRound(2012, 2, 31, "Ab c Club", {MakeHalf("東", Nine(4), Nine(5))});
    a.matches[0].group = S("友人");
    a.matches[0].name = S("山田 太郎");
    CScore b =
        MakeRound(2012, 3, 10, "西コース",
                  {MakeHalf("ＯＵＴ", Nine(4), Nine(4)), MakeHalf("ＩＮ", Nine(4), Nine(5))});
    b.green = S("コーライ");
    b.halves[1].comments[3] = S("池ポチャ");
    CScore c = MakeRound(2011, 12, 31, "北", {});
    // This entry is appended after the fixed matches, and the member rule reaches it only with
    // otherGroups set.
    c.matches.push_back({S("会社"), S("佐藤"), {-1, -1, -1}, 90, 0, 0});
    c.diary = S("初めての\r\nごるふ");
    doc.rounds = {c, a, b};
    return doc;
}

std::vector<int> MatchingRounds(const CGolfDoc& doc, const CSelectCondition& cond) {
    // One matcher is built per condition and tried against each round in stored order.
    CSelectMatcher m(cond);
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(doc.rounds.size()); ++i)
        if (m.Matches(doc.rounds[i])) out.push_back(i);
    return out;
}

} // namespace

TEST(SelectCondition, MatchRules) {
    const CGolfDoc doc = SampleDoc(); // 0: 2011-12-31 北, 1: Ab c Club, 2: 西コース
    using V = std::vector<int>;
    CSelectCondition c;

    c.type = ESelectType::Period;
    c.fromYear = 2012, c.fromMonth = 1, c.toYear = 2012, c.toMonth = 2;
    // Periods run from month to month with both bounds included, so month 1 to month 2 of 2012
    // takes only round 1.
    EXPECT_EQ(MatchingRounds(doc, c), V{1}); // day 31 of February counts
    c.fromYear = 2011, c.fromMonth = 12, c.toMonth = 3;
    EXPECT_EQ(MatchingRounds(doc, c), (V{0, 1, 2}));

    c = {};
    c.type = ESelectType::Course;
    c.course = S("ＡＢＣ"); // full-width capitals against "Ab c": width, case and blank
    EXPECT_EQ(MatchingRounds(doc, c), V{1});
    c.course.reset();
    c.green = S("ベント");
    // Round 2's green was changed, so only the other two rounds match.
    EXPECT_EQ(MatchingRounds(doc, c), (V{0, 1}));
    c.green.reset();
    c.half = S("ＩＮ");
    EXPECT_EQ(MatchingRounds(doc, c), V{2});
    c.half = S("in"); // case and width fold both ways
    EXPECT_EQ(MatchingRounds(doc, c), V{2});
    c.course = S("西");
    c.tee = S("バック");
    // Conditions of one type combine, so course and tee must both match, and no round has this
    // tee.
    EXPECT_EQ(MatchingRounds(doc, c), V{});

    c = {};
    c.type = ESelectType::Score;
    c.scoreFrom = 80, c.scoreTo = 89; // round 2 scores 36 + 45 = 81
    EXPECT_EQ(MatchingRounds(doc, c), V{2});
    c.scoreFrom = 90, c.scoreTo = 99; // one half of 45 counts as 90
    EXPECT_EQ(MatchingRounds(doc, c), V{1});

    c = {};
    c.type = ESelectType::Member;
    c.name = S("山田太郎");
    // Blanks are ignored in names, so the name searched without a space finds the stored name that
    // has one.
    EXPECT_EQ(MatchingRounds(doc, c), V{1});
    c.name = S("佐藤");
    EXPECT_EQ(MatchingRounds(doc, c), V{});
    c.otherGroups = true;
    // otherGroups widens the search to entries appended after the fixed ones.
    EXPECT_EQ(MatchingRounds(doc, c), V{0});
    c.group = S("友人");
    EXPECT_EQ(MatchingRounds(doc, c), V{});
    c.name.reset();
    // With the name cleared, the group alone selects round 1.
    EXPECT_EQ(MatchingRounds(doc, c), V{1});

    c = {};
    c.type = ESelectType::Text;
    c.text = S("ポチャ");
    EXPECT_EQ(MatchingRounds(doc, c), V{2}); // a hole comment
    c.text = S("ゴルフ");
    // Without kana folding, the katakana search misses the diary's hiragana.
    EXPECT_EQ(MatchingRounds(doc, c), V{});
    c.textFold.foldKana = true;
    EXPECT_EQ(MatchingRounds(doc, c), V{0}); // the diary's second line
    c.text = S("山田太郎");
    EXPECT_EQ(MatchingRounds(doc, c), V{});
    c.textFold.ignoreBlanks = true;
    // Text search folds only what textFold enables: the blank in the stored name needs
    // ignoreBlanks, and the lower-case club needs foldCase.
    EXPECT_EQ(MatchingRounds(doc, c), V{1});
    c.text = S("club");
    EXPECT_EQ(MatchingRounds(doc, c), V{});
    c.textFold.foldCase = true;
    EXPECT_EQ(MatchingRounds(doc, c), V{1});
}

TEST(Selection, MethodsCountsAndStates) {
    CGolfDoc doc = SampleDoc();
    CSelectCondition in2012;
    in2012.fromYear = 2012, in2012.toYear = 2012;
    CSelectCondition none = in2012;
    none.fromYear = none.toYear = 1999;
    struct CCase {
        const char* what;
        std::vector<bool> before;
        const CSelectCondition& cond;
        ESelectMethod method;
        int count;
        std::vector<bool> checked, selected;
    };
    // All replaces the checks with the matches, And keeps the checked lines that match, Or adds
    // the matches, and Not unchecks them. The count is the number of matching rounds, except under
    // And, where only checked matches count.
    const CCase cases[] = {
        {"all",
         {false, false, true},
         in2012,
         ESelectMethod::All,
         2,
         {false, true, true},
         {false, true, true}},
        {"and",
         {true, false, true},
         in2012,
         ESelectMethod::And,
         1,
         {false, false, true},
         {false, false, true}},
        {"or",
         {true, false, false},
         in2012,
         ESelectMethod::Or,
         2,
         {true, true, true},
         {false, true, true}},
        {"not",
         {true, true, false},
         in2012,
         ESelectMethod::Not,
         2,
         {true, false, false},
         {false, true, true}},
        {"not, nothing matches",
         {true, false, true},
         none,
         ESelectMethod::Not,
         0,
         {true, false, true},
         {false, false, false}},
        {"and, nothing checked",
         {false, false, false},
         in2012,
         ESelectMethod::And,
         0,
         {false, false, false},
         {false, false, false}},
    };
    for (const auto& c : cases) {
        CRoundList list;
        // After Fill(doc, 0), line i holds round i, as the expected check states show.
        list.Fill(doc, 0);
        for (int i = 0; i < 3; ++i)
            list.lines[i].checked = c.before[i];
        list.lines[0].selected = true;
        EXPECT_EQ(ApplySelection(doc, list, c.cond, c.method), c.count) << c.what;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(list.lines[i].checked, c.checked[i]) << c.what << " line " << i;
            EXPECT_EQ(list.lines[i].selected, c.selected[i]) << c.what << " line " << i;
        }
    }
    EXPECT_EQ(SelectResultMessage(0), "データが見つかりませんでした。");
    EXPECT_EQ(SelectResultMessage(12), "12 件のデータが見つかりました。");
}

TEST(Selection, OkStepMarksAndSorts) {
    CGolfDoc doc = SampleDoc();
    CSettings s;
    CRoundList list;
    list.Fill(doc, 0);
    list.SortListByDate(doc, s.header.order, 1); // 2, 1, 0
    CSelectCondition c;
    c.type = ESelectType::Course;
    c.green = S("ベント");
    EXPECT_EQ(RunSelection(doc, list, c, ESelectMethod::All, s), 2);
    // saveCheck is 0 by default, so checking does not modify the document.
    EXPECT_FALSE(doc.IsModified());
    std::vector<int> order;
    for (auto& l : list.lines)
        order.push_back(l.round);
    EXPECT_EQ(order, (std::vector<int>{1, 0, 2})); // checked on top, date order kept
    // Twice in a row: still on top (a header click would have reversed the list).
    RunSelection(doc, list, c, ESelectMethod::All, s);
    EXPECT_EQ(list.lines[2].round, 2);

    // saveCheck makes the check marks a document change, and selectSort 0 leaves the line order
    // alone.
    s.setting.saveCheck = 1;
    s.setting.selectSort = 0;
    c.green = S("コーライ");
    RunSelection(doc, list, c, ESelectMethod::All, s);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(list.lines[2].round, 2); // not sorted
    EXPECT_TRUE(list.lines[2].checked);
}

TEST(SelectCondition, PeriodChoices) {
    CSelectCondition c;
    // LastAndThisYear spans from the year before the given year to that year.
    c.SetPeriod(EPeriodChoice::LastAndThisYear, 2012);
    EXPECT_EQ(c.fromYear, 2011);
    EXPECT_EQ(c.toYear, 2012);
    EXPECT_EQ(c.PeriodChoice(2012), EPeriodChoice::LastAndThisYear);
    c.SetPeriod(EPeriodChoice::LastYear, 2012);
    EXPECT_EQ(c.PeriodChoice(2012), EPeriodChoice::LastYear);
    c.toMonth = 6;
    // A period that no choice describes reads back as Specified, and SetPeriod(Specified) keeps
    // the fields as they are.
    EXPECT_EQ(c.PeriodChoice(2012), EPeriodChoice::Specified);
    c.SetPeriod(EPeriodChoice::Specified, 2012);
    EXPECT_EQ(c.toMonth, 6);
    // With the flag set to 1, a day in month 1 still belongs to the previous year.
    EXPECT_EQ(SelectThisYear({2013, 1, 15}, 1), 2012);
    EXPECT_EQ(SelectThisYear({2013, 1, 15}, 0), 2013);
}
