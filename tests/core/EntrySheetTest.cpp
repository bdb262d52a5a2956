/*
 * Drives the entry sheet model the way a user fills in a round, and checks what lands in the
 * round. It covers the text parsers and formatters for numbers, fees, rates and handicaps. It also
 * covers seeding a new sheet from the document, filling pars and yards from a chosen course or
 * half, score mode, warnings, quick input, fill rules, fairway and bunker marks, and companion
 * totals. Each test builds a CSheetModel from a document, a round and CEntryOptions, calls its
 * Type, Choose and Set methods, and then reads round, Half(h) or the result of Validate. Validate
 * must pass before Finish, and several tests show that Validate itself fills OB totals.
 */
#include "core/entry/ScoreColors.h"
#include "core/entry/SheetModel.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

using SC = CSettings::SheetColor;

// Builds one course whose green 0 is "Ａ", with par set on both halves, half 1 numbered as a back
// nine, and yards 300 to 308 under green 0, tee 1, half 0. Three rounds go with it: an older and a
// newer one on this course, and a last one on another course with driver 最後.
CGolfDoc DocWithCourse() {
    CGolfDoc doc;
    CCourse c = DefaultCourse(S("東倶楽部"));
    c.greens.insert(c.greens.begin(), CCourseGreen{S("Ａ")});
    c.halves[0].par = {4, 4, 3, 5, 4, 4, 3, 5, 4};
    c.halves[1].par = {4, 3, 4, 5, 4, 4, 3, 4, 5};
    c.halves[1].backNine = 1;
    // This gives the table rows for the inserted green before any cell is written.
    ResizeYardTable(c);
    // green "Ａ" (0), tee "レギュラー" (1), half 0
    for (int i = 0; i < 9; ++i)
        c.yardTable[0].tees[1].halves[0].yards[i] = static_cast<std::int16_t>(300 + i);
    doc.courses.push_back(c);
    CScore old = MakeRound(2023, 5, 1, "東倶楽部", {});
    old.green = S("コーライ");
    old.tee = S("バック");
    old.clubDriver = S("ビッグ");
    CScore newer = old;
    newer.date = MakeDateKey(2023, 6, 1);
    newer.green = S("Ａ");
    newer.tee = S("レギュラー");
    newer.clubDriver = S("ニュー");
    CScore other = MakeRound(2023, 7, 1, "西倶楽部", {});
    other.green = S("ベント");
    other.clubDriver = S("最後");
    doc.rounds = {old, newer, other};
    return doc;
}

// Every sheet here starts as a new round dated 2024-06-15; options not given keep CEntryOptions
// defaults.
CSheetModel NewSheet(const CGolfDoc& doc, CEntryOptions o = {}) {
    return CSheetModel(doc, CScore::NewRound({2024, 6, 15}), o);
}

// The half is named before any value is typed, so no unnamed-half warning or check is triggered.
void TypeHalf(CSheetModel& m, int h, const char* name, std::vector<int> par,
              std::vector<int> strokes) {
    m.TypeHalf(h, S(name));
    for (int i = 0; i < 9; ++i) {
        m.SetHoleValue(h, EHoleRow::Par, 0, i, std::to_string(par[i]));
        m.SetHoleValue(h, EHoleRow::Strokes, 0, i, std::to_string(strokes[i]));
    }
}

} // namespace

TEST(EntryText, NumbersFeesRatesAndHandicaps) {
    EXPECT_EQ(ReadNumber(""), std::nullopt);
    // Non-numeric text reads as 0 rather than nullopt, and leading digits are read with the rest
    // ignored.
    EXPECT_EQ(ReadNumber("abc"), 0);
    EXPECT_EQ(ReadNumber("-3"), -3);
    EXPECT_EQ(ReadNumber("12x"), 12);
    // Fees accept commas and a sign; empty is kNoAmount, which formats back to empty.
    EXPECT_EQ(ParsePlayFee(""), kNoAmount);
    EXPECT_EQ(ParsePlayFee("12,500"), 12500);
    EXPECT_EQ(ParsePlayFee("-3,000"), -3000);
    EXPECT_EQ(PlayFeeText(1234567), "1,234,567");
    EXPECT_EQ(PlayFeeText(kNoAmount), "");

    EXPECT_EQ(RatePercentText(-1), "*");
    EXPECT_EQ(RatePercentText(50), "50%");
    EXPECT_EQ(RecoveryRateText(0), "ParOn");
    // In these cases only the part below 65536 shows as the percentage, while 0 and 65535 show as
    // words.
    EXPECT_EQ(RecoveryRateText(3 * 65536 + 67), "67%");
    EXPECT_EQ(SandSaveRateText(65535), "No");
    EXPECT_EQ(SandSaveRateText(2 * 65536 + 50), "50%");

    // Handicaps are stored in tenths, and a leading + is stored negative. JGA drops further digits
    // (-0.55 to -5, 7.06 to 70), while FGOLF rounds them (-6 and 71). Empty gives kNoHandicap and
    // junk gives 0.
    struct Case {
        const char* text;
        int jga, fgolf;
    } cases[] = {{"", kNoHandicap, kNoHandicap},
                 {"18.4", 184, 184},
                 {"+2.5", -25, -25},
                 {"-0.55", -5, -6},
                 {"7.06", 70, 71},
                 {"x", 0, 0}};
    for (auto& c : cases) {
        EXPECT_EQ(ParseJgaHandicap(c.text), c.jga) << c.text;
        EXPECT_EQ(ParseFgolfHandicap(c.text), c.fgolf) << c.text;
    }
    EXPECT_EQ(ParseRating("72.3"), 723);
    EXPECT_EQ(ParseRating(""), -1);
    // Ratings are also tenths; 0 formats as empty and 707 as 70.7.
    EXPECT_EQ(RatingText(0, true), "");
    EXPECT_EQ(RatingText(707, true), "70.7");
    EXPECT_EQ(DifferentialText(-25), "-2.5");
    EXPECT_EQ(DifferentialText(kNoHandicap), "");
}

TEST(EntrySheet, NewRoundTakesClubsOfTheLastRoundOnlyWhenThereIsOne) {
    CGolfDoc doc = DocWithCourse();
    // The clubs come from the document's last round, on another course, not from the latest round
    // on this course.
    EXPECT_EQ(NewSheet(doc).round.clubDriver, S("最後"));
    CGolfDoc empty;
    CSheetModel m = NewSheet(empty);
    EXPECT_EQ(m.round.clubDriver, "");
    // An empty document still gives three halves and three companion slots.
    EXPECT_EQ(m.round.halves.size(), 3u);
    EXPECT_EQ(m.round.matches.size(), 3u);
    // A correction keeps its own clubs.
    CScore r = doc.rounds[0];
    EXPECT_EQ(CSheetModel(doc, r, {}).round.clubDriver, S("ビッグ"));
}

TEST(EntrySheet, ChoosingACourseCopiesGreenAndTeeOfItsLatestRoundAndRefills) {
    CGolfDoc doc = DocWithCourse();
    CSheetModel m = NewSheet(doc);
    m.TypeHalf(0, S("ＯＵＴコース"));
    // Green and tee come from the course's latest round (2023-06-01). Half 0's yards come from
    // cell Ａ/レギュラー/0, so hole 9 is 300+8 = 308, and par is 4+4+3+5+4+4+3+5+4 = 36.
    m.ChooseCourse(S("東倶楽部"));
    EXPECT_EQ(m.round.green, S("Ａ"));
    EXPECT_EQ(m.round.tee, S("レギュラー"));
    EXPECT_EQ(m.Half(0).par, doc.courses[0].halves[0].par);
    EXPECT_EQ(m.Half(0).parTotal, 36);
    EXPECT_EQ(m.Half(0).yards[8], 308);
    EXPECT_EQ(m.round.totalPar, 36);

    // Choosing a half takes its pars and its numbering flag.
    m.ChooseHalf(1, S("ＩＮコース"));
    EXPECT_EQ(m.Half(1).parTotal, 36);
    EXPECT_EQ(m.FirstHoleNumber(1), 10);
    EXPECT_EQ(m.round.totalPar, 72);

    // A course without rounds: the first green and tee of the dictionary.
    CSheetModel n = NewSheet(doc);
    CGolfDoc d2 = doc;
    d2.rounds.clear();
    CSheetModel k = NewSheet(d2);
    // With no rounds to copy from, the first green and first tee of the course are used, so バック is
    // the first default tee.
    k.ChooseCourse(S("東倶楽部"));
    EXPECT_EQ(k.round.green, S("Ａ"));
    EXPECT_EQ(k.round.tee, S("バック"));
    // A course not in the dictionary: default lists.
    n.TypeCourse(S("新コース"));
    EXPECT_EQ(n.GreenList(), (std::vector<std::string>{S("ベント"), S("コーライ")}));
    EXPECT_EQ(n.HalfList().size(), 2u);
    EXPECT_EQ(n.GroupList().back(), S("(非登録)"));
}

TEST(EntrySheet, ScoreModeStoresParPlusTypedAndFollowsParChanges) {
    CGolfDoc doc;
    CSheetModel m = NewSheet(doc, {.scoreMode = 1});
    m.TypeHalf(0, S("Ａ"));
    m.SetHoleValue(0, EHoleRow::Par, 0, 0, "4");
    // Score mode stores par plus the typed offset and shows the offset. "1" on par 4 stores 5, a
    // par of 5 moves it to 6, "-" clears it to -1, and "-1" gives 4.
    m.SetHoleValue(0, EHoleRow::Strokes, 0, 0, "1");
    EXPECT_EQ(m.Half(0).strokes[0][0], 5);
    EXPECT_EQ(m.HoleText(0, EHoleRow::Strokes, 0, 0), "1");
    m.SetHoleValue(0, EHoleRow::Par, 0, 0, "5");
    EXPECT_EQ(m.Half(0).strokes[0][0], 6);
    m.SetHoleValue(0, EHoleRow::Strokes, 0, 0, "-");
    EXPECT_EQ(m.Half(0).strokes[0][0], -1);
    m.SetHoleValue(0, EHoleRow::Strokes, 0, 0, "-1");
    EXPECT_EQ(m.Half(0).strokes[0][0], 4);
}

TEST(EntrySheet, ScoreBeforeTheHalfIsNamedWarnsOnceButIsTaken) {
    CGolfDoc doc;
    CSheetModel m = NewSheet(doc);
    // A score typed into an unnamed half is stored, and only the first such value raises
    // warnNoCourse.
    CHoleChange c = m.SetHoleValue(1, EHoleRow::Strokes, 0, 2, "5");
    EXPECT_TRUE(c.warnNoCourse);
    EXPECT_EQ(m.Half(1).strokes[0][2], 5);
    // Once for the sheet, not once per keystroke or per half.
    EXPECT_FALSE(m.SetHoleValue(1, EHoleRow::Strokes, 0, 3, "4").warnNoCourse);
    EXPECT_FALSE(m.SetHoleValue(0, EHoleRow::Strokes, 2, 0, "6").warnNoCourse);
    EXPECT_EQ(m.Half(1).strokes[0][3], 4);
    m.TypeHalf(1, S("Ｂ"));
    // Naming any half resets the warning, so the next score in a half that is still unnamed warns
    // again.
    EXPECT_FALSE(m.SetHoleValue(1, EHoleRow::Strokes, 0, 2, "4").warnNoCourse);
    // Naming a half starts over: the next score in a half without a name warns again.
    EXPECT_TRUE(m.SetHoleValue(0, EHoleRow::Strokes, 0, 0, "5").warnNoCourse);
    EXPECT_FALSE(m.SetHoleValue(0, EHoleRow::Strokes, 0, 1, "5").warnNoCourse);
}

TEST(EntrySheet, DateFieldsReachTheDateOnlyWithNumbersTheCheckAccepts) {
    CGolfDoc doc;
    CSheetModel m = NewSheet(doc);
    const std::int32_t today = m.round.date;
    // A year outside what the check accepts leaves the date unchanged, and CheckHeader points at
    // Year.
    for (const char* typed : {"99999999999", "1969", "2031", "0", "", "abc"}) {
        m.SetYear(typed);
        EXPECT_EQ(m.round.date, today) << typed;
        EXPECT_EQ(m.CheckHeader().field, ESheetField::Year) << typed;
    }
    m.SetYear("2023");
    m.SetMonth("13");
    m.SetDay("32");
    // Year 2023 is applied, but month 13 and day 32 are refused, so month and day stay 6/15.
    EXPECT_EQ(m.round.date, MakeDateKey(2023, 6, 15));
    EXPECT_EQ(m.CheckHeader().field, ESheetField::Month);
    m.SetMonth("2");
    m.SetDay("31");
    // Month and day are not checked against each other, so February 31 is stored.
    EXPECT_EQ(m.round.date, MakeDateKey(2023, 2, 31));
}

TEST(EntrySheet, ScoreModeNeverStoresAScoreBelowZero) {
    CGolfDoc doc;
    CSheetModel m = NewSheet(doc, {.scoreMode = 1});
    m.TypeHalf(0, S("Ａ"));
    m.SetHoleValue(0, EHoleRow::Par, 0, 0, "4");
    // The stored score is clamped at 0: -9 on par 4 gives 0. A later par change reapplies the
    // offset, so -3 on par 2 also clamps to 0.
    m.SetHoleValue(0, EHoleRow::Strokes, 1, 0, "-9");
    EXPECT_EQ(m.Half(0).strokes[1][0], 0) << "not -5";
    m.SetHoleValue(0, EHoleRow::Strokes, 0, 0, "-3");
    EXPECT_EQ(m.Half(0).strokes[0][0], 1);
    m.SetHoleValue(0, EHoleRow::Par, 0, 0, "2");
    EXPECT_EQ(m.Half(0).strokes[0][0], 0) << "not -1, which would read as not entered";
    // A stored 0 counts as not entered, so the half check fails at Strokes.
    EXPECT_EQ(m.CheckHalf(0, false).field, ESheetField::Strokes);
}

TEST(EntrySheet, QuickInputMovesOnAfterACompleteValue) {
    struct Case {
        EHoleRow row;
        const char* text;
        int quick;
        bool moveOn;
    } cases[] = {
        {EHoleRow::Par, "1", 1, false},     {EHoleRow::Par, "4", 1, true},
        {EHoleRow::Yards, "69", 1, false},  {EHoleRow::Yards, "70", 1, true},
        {EHoleRow::Strokes, "1", 1, false}, {EHoleRow::Strokes, "5", 1, true},
        {EHoleRow::Putts, "0", 1, true},    {EHoleRow::OB, "0", 1, true},
        {EHoleRow::Putts, "", 1, false},    {EHoleRow::Strokes, "5", 0, false},
    };
    CGolfDoc doc;
    for (auto& c : cases) {
        CSheetModel m = NewSheet(doc, {.quickInput = c.quick});
        m.TypeHalf(0, S("Ａ"));
        EXPECT_EQ(m.SetHoleValue(0, c.row, 0, 3, c.text).moveOn, c.moveOn)
            << int(c.row) << " " << c.text;
    }
}

TEST(EntrySheet, FillRulesFollowTheSettings) {
    CGolfDoc doc;
    // InputZero on: a score fills that player's unset OB and penalties with 0.
    CSheetModel on = NewSheet(doc);
    on.TypeHalf(0, S("Ａ"));
    // With InputZero on by default, one score fills only that player's unset OB and penalties with
    // 0.
    on.SetHoleValue(0, EHoleRow::Strokes, 2, 0, "5");
    EXPECT_EQ(on.Half(0).ob[2], HoleBytes({0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(on.Half(0).penaltiesTotal[2], 0);
    EXPECT_EQ(on.Half(0).obTotal[0], -1);

    // InputZero and InputAuto off: nothing until OK, and OK fills only kinds already begun.
    CSheetModel off = NewSheet(doc, {.inputAuto = 0, .inputZero = 0});
    TypeHalf(off, 0, "Ａ", Nine(4), Nine(5));
    EXPECT_EQ(off.Half(0).obTotal[0], -1);
    off.SetHoleValue(0, EHoleRow::OB, 0, 4, "1");
    // The OB typed on index 4 is not spread to other holes while both fills are off.
    EXPECT_EQ(off.Half(0).ob[0][3], -1);
    off.TypeCourse(S("Ｘ"));
    off.TypeGreen(S("Ｇ"));
    off.TypeTee(S("Ｔ"));
    ASSERT_TRUE(off.Validate().ok);
    // Validate fills the OB total because an OB was typed, while penalties, never begun, stay -1.
    EXPECT_EQ(off.Half(0).obTotal[0], 1);
    EXPECT_EQ(off.Half(0).penaltiesTotal[0], -1);

    // InputAuto on: one OB fills the others of its kind.
    CSheetModel autoOn = NewSheet(doc, {.inputZero = 0});
    // With InputAuto on, one penalty fills the other penalty holes with 0, giving a total of 2,
    // while OB stays unset.
    autoOn.SetHoleValue(0, EHoleRow::Penalties, 0, 1, "2");
    EXPECT_EQ(autoOn.Half(0).penaltiesTotal[0], 2);
    EXPECT_EQ(autoOn.Half(0).obTotal[0], -1);
}

TEST(EntrySheet, FairwayAndBunkerMarksStepAndFill) {
    CGolfDoc doc;
    CSheetModel m = NewSheet(doc);
    m.ClickFairway(0, 4);
    // The first click on an unmarked half fills all nine with 0; later clicks step 1, 2, 3 and
    // back to 0.
    EXPECT_EQ(m.Half(0).fairway, HoleBytes({0, 0, 0, 0, 0, 0, 0, 0, 0}));
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        m.ClickFairway(0, 4);
        seen.push_back(m.Half(0).fairway[4]);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0}));
    m.ResetFairway(0);
    EXPECT_EQ(m.Half(0).fairway[0], -1);

    seen.clear();
    for (int i = 0; i < 4; ++i) {
        m.ClickBunker(0, 0);
        seen.push_back(m.Half(0).bunker[0]);
    }
    // Bunker clicks run in a different cycle, 0, 2, 1, 0.
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 1, 0}));

    CSheetModel noAuto = NewSheet(doc, {.inputAuto = 0});
    noAuto.ClickBunker(0, 2);
    // Without InputAuto, a click marks only its own hole.
    EXPECT_EQ(noAuto.Half(0).bunker[1], -1);
    EXPECT_EQ(noAuto.Half(0).bunker[2], 0);
}

TEST(EntrySheet, CompanionStrokesFeedTheirEntryTotals) {
    CGolfDoc doc;
    CSheetModel m = NewSheet(doc);
    m.TypeHalf(0, S("Ａ"));
    m.TypeHalf(1, S("Ｂ"));
    for (int i = 0; i < 9; ++i)
        m.SetHoleValue(0, EHoleRow::Strokes, 1, i, "5");
    EXPECT_EQ(m.round.matches[0].halfScore[0], 45);
    EXPECT_EQ(m.round.matches[0].total, -1); // the second named half has no score yet
    // Once every named half has a score, the total is 45 + 47 = 92.
    m.SetCompanionHalfTotal(1, 1, "47");
    EXPECT_EQ(m.round.matches[0].halfScore[1], 47);
    EXPECT_EQ(m.round.matches[0].total, 92);
}

// Each case spoils a sheet that passes, and Validate reports the first failing check with its
// message, field and index. The index is a companion slot or hole index, or -1 for header fields.
// The case with a bad year and a bad month reports Year, so the year is checked first.
TEST(EntrySheet, OkChecksRunInOrder) {
    struct Case {
        const char* what;
        void (*spoil)(CSheetModel&);
        const char* message;
        ESheetField field;
        int index;
    } cases[] = {
        {"year 1969", [](CSheetModel& m) { m.SetYear("1969"); }, "年を正しく入力して下さい。",
         ESheetField::Year, -1},
        {"year 2031 and bad month",
         [](CSheetModel& m) {
             m.SetYear("2031");
             m.SetMonth("13");
         },
         "年を正しく入力して下さい。", ESheetField::Year, -1},
        {"month 0", [](CSheetModel& m) { m.SetMonth("0"); }, "月を正しく入力して下さい。",
         ESheetField::Month, -1},
        {"day 32", [](CSheetModel& m) { m.SetDay("32"); }, "日を正しく入力して下さい。",
         ESheetField::Day, -1},
        {"no course", [](CSheetModel& m) { m.TypeCourse(""); }, "コースを入力して下さい。",
         ESheetField::Course, -1},
        {"no green", [](CSheetModel& m) { m.TypeGreen(""); }, "グリーンを入力して下さい。",
         ESheetField::Green, -1},
        {"no tee", [](CSheetModel& m) { m.TypeTee(""); }, "ティーグラウンドを入力して下さい。",
         ESheetField::Tee, -1},
        {"name without group", [](CSheetModel& m) { m.SetCompanionName(1, S("太郎")); },
         "グループを入力して下さい。", ESheetField::Group, 1},
        {"group without name", [](CSheetModel& m) { m.SetCompanionGroup(2, S("会社")); },
         "名前を入力して下さい。", ESheetField::Name, 2},
        {"par missing", [](CSheetModel& m) { m.SetHoleValue(0, EHoleRow::Par, 0, 6, ""); },
         "Parを入力して下さい。", ESheetField::Par, 6},
        {"score 0", [](CSheetModel& m) { m.SetHoleValue(1, EHoleRow::Strokes, 0, 2, "0"); },
         "スコアを入力して下さい。", ESheetField::Strokes, 2},
        {"same JGA halves", [](CSheetModel& m) { m.SetJgaHalves(1, 1); },
         "違うコースを選択して下さい。", ESheetField::JgaBack, -1},
        {"JGA extra half unplayed", [](CSheetModel& m) { m.SetJgaHalves(2, 1); },
         "プレイしたコースを選択して下さい。", ESheetField::JgaFront, -1},
        {"FGOLF extra half unplayed", [](CSheetModel& m) { m.SetFgolfHalves(0, 2); },
         "プレイしたコースを選択して下さい。", ESheetField::FgolfBack, -1},
    };
    CGolfDoc doc;
    for (auto& c : cases) {
        CSheetModel m = NewSheet(doc);
        m.TypeCourse(S("Ｘ"));
        m.TypeGreen(S("Ｇ"));
        m.TypeTee(S("Ｔ"));
        TypeHalf(m, 0, "Ａ", Nine(4), Nine(5));
        TypeHalf(m, 1, "Ｂ", Nine(4), Nine(4));
        ASSERT_TRUE(m.Validate().ok) << c.what;
        c.spoil(m);
        CSheetCheck r = m.Validate();
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
        EXPECT_EQ(r.field, c.field) << c.what;
        EXPECT_EQ(r.index, c.index) << c.what;
    }
}

// Years 1970 and 2030 both pass, and a named companion in the unregistered group passes.
TEST(EntrySheet, BoundaryDatesAndFreeCompanionSlotsPass) {
    CGolfDoc doc;
    for (const char* y : {"1970", "2030"}) {
        CSheetModel m = NewSheet(doc);
        m.TypeCourse(S("Ｘ"));
        m.TypeGreen(S("Ｇ"));
        m.TypeTee(S("Ｔ"));
        m.SetYear(y);
        m.SetMonth("2");
        m.SetDay("31");
        m.SetCompanionGroup(0, S("(非登録)"));
        m.SetCompanionName(0, S("花子"));
        EXPECT_TRUE(m.Validate().ok) << y;
        EXPECT_EQ(DateKeyDay(m.round.date), 31);
        EXPECT_EQ(DateKeyMonth(m.round.date), 2);
    }
}

TEST(EntrySheet, HalvesOnOk) {
    CGolfDoc doc;
    auto base = [&](int mode) {
        CSheetModel m = NewSheet(doc, {.sheetMode = mode});
        m.TypeCourse(S("Ｘ"));
        m.TypeGreen(S("Ｇ"));
        m.TypeTee(S("Ｔ"));
        return m;
    };
    // Only the back half named: halves 0 and 1 stay, half 0 without a name.
    CSheetModel back = base(1);
    TypeHalf(back, 1, "Ｂ", Nine(4), Nine(5));
    back.SetFgolfHalves(0, 1);
    ASSERT_TRUE(back.Validate().ok);
    // Finish keeps halves 0 and 1 with half 0 unnamed, and HoleNumberFlags has one flag per kept
    // half.
    back.Finish();
    ASSERT_EQ(back.round.halves.size(), 2u);
    EXPECT_EQ(back.round.halves[0].name, "");
    EXPECT_EQ(back.HoleNumberFlags().size(), 2u);

    // An unnamed half with three scores passes and is dropped.
    CSheetModel partial = base(0);
    for (int i = 0; i < 3; ++i)
        partial.SetHoleValue(0, EHoleRow::Strokes, 0, i, "5");
    ASSERT_TRUE(partial.Validate().ok);
    // The unnamed half is dropped, so with no half left the totals and the yardage read -1.
    partial.Finish();
    EXPECT_TRUE(partial.round.halves.empty());
    EXPECT_EQ(partial.round.totalScore, -1);
    EXPECT_EQ(partial.round.totalOB, -1);
    EXPECT_EQ(partial.round.fgolfYardage, -1);

    // Values typed into a half without a name that stays in the round (a later half is named)
    // would be stored but passed by by every total: refused like nine scores.
    for (EHoleRow row : {EHoleRow::Par, EHoleRow::Putts}) {
        CSheetModel hidden = base(0);
        hidden.SetHoleValue(0, row, 0, 4, "3");
        TypeHalf(hidden, 1, "Ｂ", Nine(4), Nine(5));
        CSheetCheck check = hidden.Validate();
        EXPECT_EQ(check.field, ESheetField::HalfName);
        EXPECT_EQ(check.half, 0);
        EXPECT_EQ(check.message, "コースを入力して下さい。");
    }

    // The round page shows two halves; a named third one is checked all the same.
    CSheetModel three = base(0);
    for (int h = 0; h < 3; ++h)
        TypeHalf(three, h, h == 0 ? "Ａ" : h == 1 ? "Ｂ" : "Ｃ", Nine(4), Nine(5));
    three.SetFgolfHalves(0, 1);
    ASSERT_TRUE(three.Validate().ok);
    // Clearing a par on half 2 reports half 2.
    three.SetHoleValue(2, EHoleRow::Par, 0, 0, "");
    CSheetCheck third = three.Validate();
    EXPECT_EQ(third.field, ESheetField::Par);
    EXPECT_EQ(third.half, 2);

    // Nine scores without a name fail with the focus on the half's name.
    CSheetModel full = base(0);
    for (int i = 0; i < 9; ++i)
        full.SetHoleValue(1, EHoleRow::Strokes, 0, i, "5");
    CSheetCheck r = full.Validate();
    EXPECT_EQ(r.field, ESheetField::HalfName);
    EXPECT_EQ(r.half, 1);

    // With one page per half the extra half is checked too, and companions' OB get filled.
    CSheetModel detail = base(1);
    detail.SetCompanionGroup(0, S("会社"));
    detail.SetCompanionName(0, S("太郎"));
    TypeHalf(detail, 0, "Ａ", Nine(4), Nine(5));
    TypeHalf(detail, 1, "Ｂ", Nine(4), Nine(5));
    // The options are read on each call, so this OB stays unfilled until Validate.
    detail.options.inputAuto = 0;
    detail.SetHoleValue(1, EHoleRow::OB, 1, 0, "1");
    for (int i = 0; i < 9; ++i)
        detail.SetHoleValue(2, EHoleRow::Strokes, 0, i, "4");
    // Nine scores in the unnamed third half fail with that half.
    EXPECT_EQ(detail.Validate().half, 2);
    detail.TypeHalf(2, S("Ｃ"));
    for (int i = 0; i < 9; ++i)
        detail.SetHoleValue(2, EHoleRow::Par, 0, i, "4");
    ASSERT_TRUE(detail.Validate().ok);
    EXPECT_EQ(detail.Half(1).obTotal[1], 1);
    detail.Finish();
    EXPECT_EQ(detail.round.halves.size(), 3u);
    // The third half's nine scores of 4 add 36 to the 45 and 45 of the first two halves.
    EXPECT_EQ(detail.round.totalScore, 45 + 45 + 36);
}

TEST(EntryMatch, RowsAndTheOpponentDialog) {
    CScoreMatch e;
    auto t = MatchRowTexts(e, 1);
    // The label numbers companions from index + 1, and an empty entry shows "*" in every value
    // column.
    EXPECT_EQ(t[0], S("同伴者2"));
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(t[i], "*") << i;

    CMatchEntryForm f;
    f.halfScores = {"45", "47", ""};
    EXPECT_EQ(f.SumOfHalves(), "92");
    f.halfScores = {"", "", ""};
    // Empty fields are skipped in the sum, so all empty gives "0".
    EXPECT_EQ(f.SumOfHalves(), "0");

    f = CMatchEntryForm::FromEntry(e);
    f.group = S("会社");
    f.name = S("次郎");
    f.halfScores = {"45", "47", ""};
    f.total = "92";
    f.points = "-3,000";
    CScoreMatch out;
    // Points are parsed with commas and a sign, an empty half becomes -1, and the points text
    // reads back unchanged.
    EXPECT_TRUE(f.Apply(out, 3).ok);
    EXPECT_EQ(out.points, -3000);
    EXPECT_EQ(out.handicap, kNoHandicap);
    EXPECT_EQ(out.halfScore[2], -1);
    EXPECT_EQ(MatchRowTexts(out, 3)[7], "-3,000");
    EXPECT_EQ(CMatchEntryForm::FromEntry(out).points, "-3,000");

    // A header companion: only handicap and points are taken, so an empty slot is refused.
    CScoreMatch slot;
    CMatchEntryForm g = CMatchEntryForm::FromEntry(slot);
    g.group = S("会社");
    g.handicap = "5";
    CSheetCheck r = g.Apply(slot, 1);
    EXPECT_EQ(r.message, "グループを入力して下さい。");
    // The handicap is stored even though the check fails.
    EXPECT_EQ(slot.handicap, 5);
}

TEST(EntryColors, Categories) {
    struct Case {
        int strokes, par;
        SC::ECategory cat;
    } cases[] = {{1, 3, SC::kEagle},  {2, 5, SC::kEagle},  {3, 4, SC::kBirdie},
                 {4, 4, SC::kPar},    {5, 4, SC::kBogey},  {6, 4, SC::kDouble},
                 {9, 4, SC::kTriple}, {3, -1, SC::kTriple}};
    for (auto& c : cases)
        EXPECT_EQ(ScoreCategory(c.strokes, c.par), c.cat) << c.strokes << "/" << c.par;
    EXPECT_EQ(PuttCategory(0), SC::kPutt0);
    EXPECT_EQ(PuttCategory(3), SC::kPutt3);
    // Putts above 4 share kPutt4.
    EXPECT_EQ(PuttCategory(6), SC::kPutt4);
    EXPECT_FALSE(ObCategory(0));
    EXPECT_EQ(ObCategory(1), SC::kOB);
    EXPECT_EQ(PenaltyCategory(2), SC::kPena);
    // IsParOn is true for 4, 2, 4, but false when the first value is 5 or the second is -1.
    EXPECT_TRUE(IsParOn(4, 2, 4));
    EXPECT_FALSE(IsParOn(5, 2, 4));
    EXPECT_FALSE(IsParOn(4, -1, 4));
}
