// One round under the World Handicap System: the holes that make its score, the values it is
// scored with, the net double bogey limits and the course handicap of a tee.
#include "core/whs/WhsRound.h"
#include "support/WhsFixtures.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

// OUT: a triple bogey on hole 3 (par 3, stroke index 17) and 11 on hole 4 (par 5, index 1);
// IN: pars.
CScore BlowUpRound() {
    // The OUT strokes add up to 52 against a par of 36; IN is played in par.
    return WhsRound(2024, 5, 1, {{"ＯＵＴ", {5, 5, 6, 11, 5, 5, 4, 6, 5}}, {"ＩＮ", kWhsPars}});
}

// Bogeys on the first `played` holes of a half, and -1, not played, on the rest.
std::vector<int> Holes(int played) {
    std::vector<int> s = OverPar(1);
    for (int i = played; i < 9; ++i)
        s[static_cast<std::size_t>(i)] = -1;
    return s;
}

} // namespace

// With no index, the limit is par + 5 (8 and 10), so 88 loses one stroke and becomes 87. An index
// of 12.4 gives 12.4 x 128 / 113 - 0.5 = 13.55, which rounds to 14, so ranks 1 to 14 get a stroke.
// Hole 3 is then held to 5 and hole 4 to 8, and 88 - 4 = 84. A plus 1.5 gives -2, which takes
// strokes back on ranks 17 and 18: 4 and 7, so 88 - 6 = 82.
TEST(WhsRound, HolesAreCappedAtNetDoubleBogeyOrParPlusFive) {
    const CCourse course = WhsCourse();
    const CScore round = BlowUpRound();
    struct {
        std::optional<int> index;
        std::optional<int> courseHandicap;
        int ags, differential;
        int limit3, limit4; // OUT holes 3 and 4
    } const cases[] = {
        {std::nullopt, std::nullopt, 87, 137, 8, 10}, // par + 5: only the 11 is capped
        {124, 14, 84, 110, 5, 8},                     // index 17 gets no stroke, index 1 one
        {-15, -2, 82, 93, 4, 7},                      // plus 2: strokes back on indexes 17 and 18
    };
    for (const auto& c : cases) {
        const CWhsRoundScore s = WhsScoreRound(round, &course, c.index);
        ASSERT_TRUE(s.Counts()) << static_cast<int>(s.reason);
        EXPECT_EQ(s.holes, 18);
        // Rating, slope and par come from the dictionary course for OUT and IN: 71.5, 128 and 72.
        EXPECT_EQ(s.rating, 715);
        EXPECT_EQ(s.slope, 128);
        EXPECT_EQ(s.par, 72);
        EXPECT_EQ(s.courseHandicap, c.courseHandicap);
        EXPECT_EQ(s.adjustedGross, c.ags);
        EXPECT_EQ(s.differential, c.differential);
        EXPECT_EQ(s.hole[2].limit, c.limit3);
        EXPECT_EQ(s.hole[3].limit, c.limit4);
        EXPECT_EQ(s.hole[3].counted, std::min(11, c.limit4));
        EXPECT_TRUE(s.hole[3].capped);
        EXPECT_EQ(s.hole[2].capped, c.limit3 < 6);
        // rank orders the stroke indexes over all 18 holes, so OUT's hole 3 is 17 and IN's third
        // hole is 18.
        EXPECT_EQ(s.hole[2].rank, 17);
        EXPECT_EQ(s.hole[9 + 2].rank, 18);
    }
}

// IN's stroke indexes are cleared, so the rank of every hole across the 18 is unknown. A round is
// refused only when some hole's score could exceed its lowest possible limit.
TEST(WhsRound, MissingStrokeIndexesMatterOnlyWhereTheLimitDependsOnThem) {
    CCourse noIndex = WhsCourse();
    for (auto& h : noIndex.halves)
        if (h.name == S("ＩＮ")) h.strokeIndex = {};
    const CScore blowUp = BlowUpRound();
    const CScore bogeys = WhsRound(2024, 5, 1, {{"ＯＵＴ", OverPar(2)}, {"ＩＮ", OverPar(1)}});
    struct {
        const CScore* round;
        std::optional<int> index;
        EWhsReason reason;
        std::optional<int> ags;
    } const cases[] = {
        // 14 strokes over 18 holes: hole 3's 6 is above the lowest limit it could have (5).
        {&blowUp, 124, EWhsReason::NoStrokeIndex, std::nullopt},
        // Double bogeys at most: no hole can be capped, whichever gets the strokes.
        {&bogeys, 124, EWhsReason::None, 72 + 27},
        // 16.3 gives 18 strokes, one on every hole: no index needed.
        {&blowUp, 163, EWhsReason::None, 85},
        // No index yet: par + 5 needs none.
        {&blowUp, std::nullopt, EWhsReason::None, 87},
    };
    for (const auto& c : cases) {
        // A differential exists exactly when an adjusted gross score does.
        const CWhsRoundScore s = WhsScoreRound(*c.round, &noIndex, c.index);
        EXPECT_EQ(s.reason, c.reason) << c.index.value_or(-999);
        EXPECT_EQ(s.adjustedGross, c.ags) << c.index.value_or(-999);
        EXPECT_EQ(s.differential.has_value(), c.ags.has_value());
    }
    // Where the stroke indexes cannot tell, a hole is scored as played, without a limit.
    const CWhsRoundScore s = WhsScoreRound(bogeys, &noIndex, 124);
    // OUT's hole 1 keeps its own stroke index, yet its rank among 18 holes depends on IN's, so its
    // limit is unknown and its 6 counts as played. With no index, par + 5 needs no rank, so the
    // limit is known.
    EXPECT_FALSE(s.hole[0].limitKnown);
    EXPECT_EQ(s.hole[0].counted, 6);
    EXPECT_TRUE(WhsScoreRound(bogeys, &noIndex, std::nullopt).hole[0].limitKnown);
}

// jgaA and jgaB choose the pair of halves by position. halfA and halfB give the halves the score
// used, and -1 means none. A refused round has 0 holes. Nine holes count only when they make one
// whole half with an index. Played on IN alone they lack a nine-hole rating. Nine holes split over
// two halves, or 10 to 17 holes, are refused, as are an incomplete chosen pair and the same half
// chosen twice.
TEST(WhsRound, WhichHolesMakeTheScore) {
    const CCourse course = WhsCourse();
    const std::vector<int> none(9, -1);
    struct {
        const char* what;
        std::vector<std::pair<const char*, std::vector<int>>> halves;
        int jgaA, jgaB;
        std::optional<int> index;
        int holes;
        EWhsReason reason;
        int halfA, halfB;
    } const cases[] = {
        {"18",
         {{"ＯＵＴ", Holes(9)}, {"ＩＮ", Holes(9)}},
         0,
         1,
         std::nullopt,
         18,
         EWhsReason::None,
         0,
         1},
        {"9, no index",
         {{"ＯＵＴ", Holes(9)}, {"ＩＮ", none}},
         0,
         1,
         std::nullopt,
         9,
         EWhsReason::NineWithoutIndex,
         0,
         -1},
        {"9", {{"ＯＵＴ", Holes(9)}, {"ＩＮ", none}}, 0, 1, 180, 9, EWhsReason::None, 0, -1},
        {"9, one half", {{"ＯＵＴ", Holes(9)}}, 0, 1, 180, 9, EWhsReason::None, 0, -1},
        {"9 on the second half",
         {{"ＯＵＴ", none}, {"ＩＮ", Holes(9)}},
         0,
         1,
         180,
         9,
         EWhsReason::NoRating,
         1,
         -1},
        {"5 holes",
         {{"ＯＵＴ", Holes(5)}, {"ＩＮ", none}},
         0,
         1,
         180,
         0,
         EWhsReason::FewerThanNine,
         -1,
         -1},
        {"9 over two halves",
         {{"ＯＵＴ", Holes(5)}, {"ＩＮ", Holes(4)}},
         0,
         1,
         180,
         0,
         EWhsReason::NineNotOneHalf,
         -1,
         -1},
        {"14 holes",
         {{"ＯＵＴ", Holes(9)}, {"ＩＮ", Holes(5)}},
         0,
         1,
         180,
         0,
         EWhsReason::TenToSeventeen,
         -1,
         -1},
        {"27 holes, chosen pair incomplete",
         {{"ＯＵＴ", Holes(9)}, {"ＩＮ", Holes(5)}, {"ＥＡＳＴ", Holes(9)}},
         0,
         1,
         180,
         0,
         EWhsReason::PairIncomplete,
         -1,
         -1},
        {"27 holes, the chosen pair",
         {{"ＯＵＴ", Holes(9)}, {"ＩＮ", Holes(9)}, {"ＥＡＳＴ", Holes(9)}},
         0,
         2,
         180,
         18,
         EWhsReason::None,
         0,
         2},
        {"the same half twice",
         {{"ＯＵＴ", Holes(9)}, {"ＩＮ", Holes(9)}},
         0,
         0,
         180,
         0,
         EWhsReason::PairIncomplete,
         -1,
         -1},
        {"no halves", {}, 0, 1, 180, 0, EWhsReason::NoScore, -1, -1},
        {"nothing entered",
         {{"ＯＵＴ", none}, {"ＩＮ", none}},
         0,
         1,
         180,
         0,
         EWhsReason::NoScore,
         -1,
         -1},
    };
    for (const auto& c : cases) {
        CScore r = WhsRound(2024, 5, 1, c.halves);
        // The round stores its chosen halves as 16-bit values, so the case's ints are narrowed.
        r.jgaHalfA = static_cast<std::int16_t>(c.jgaA);
        r.jgaHalfB = static_cast<std::int16_t>(c.jgaB);
        const CWhsRoundScore s = WhsScoreRound(r, &course, c.index);
        EXPECT_EQ(s.holes, c.holes) << c.what;
        EXPECT_EQ(s.reason, c.reason) << c.what;
        EXPECT_EQ(s.halfA, c.halfA) << c.what;
        EXPECT_EQ(s.halfB, c.halfB) << c.what;
        EXPECT_EQ(s.holeCount, c.holes) << c.what;
    }
}

TEST(WhsRound, NineHoleScoreIsTheExpected18HoleDifferential) {
    const CCourse course = WhsCourse();
    // Bogeys on OUT (35.7 / 126) with 18.0: 9.0 x 126 / 113 - 0.3 = 9.74, ten strokes.
    CScore r = WhsRound(2024, 5, 1, {{"ＯＵＴ", OverPar(1)}, {"ＩＮ", std::vector<int>(9, -1)}});
    // The 18.0 index is passed in, because the nine-hole score is allowed only with an index.
    const CWhsRoundScore s = WhsScoreRound(r, &course, 180);
    ASSERT_TRUE(s.Counts());
    EXPECT_EQ(s.rating, 357);
    EXPECT_EQ(s.slope, 126);
    EXPECT_EQ(s.par, 36);
    // The course handicap of 9.74 rounds to 10, so rank 1 gets two strokes and the other holes one
    // each.
    EXPECT_EQ(s.courseHandicap, 10);
    EXPECT_EQ(s.adjustedGross, 45);
    // 113 / 126 x (45 - 35.7) = 8.3405, + 0.52 x 18.0 + 1.2 = 18.9005
    EXPECT_EQ(s.differential, 189);
}

// The round's own rating and slope win when entered; -1 and 0 mean not entered. Next comes the
// round's JGA rating, which is used only for 18 holes and takes its slope from the dictionary.
// Last comes the dictionary itself. For nine holes the JGA 72.2 is passed over, and the
// dictionary's OUT values of 35.7 and 126 serve.
TEST(WhsRound, RatingAndSlopeComeFromTheRoundThenTheDictionary) {
    const CCourse course = WhsCourse();
    const CScore base = WhsRound(2024, 5, 1, {{"ＯＵＴ", OverPar(1)}, {"ＩＮ", OverPar(1)}});
    const CScore nine =
        WhsRound(2024, 5, 1, {{"ＯＵＴ", OverPar(1)}, {"ＩＮ", std::vector<int>(9, -1)}});
    struct {
        const char* what;
        const CScore* round;
        int ownRating, ownSlope, jga;
        std::optional<int> rating, slope;
    } const cases[] = {
        {"dictionary", &base, -1, 0, -1, 715, 128},
        {"the round's JGA rating", &base, -1, 0, 722, 722, 128},
        {"the round's own", &base, 731, 140, 722, 731, 140},
        {"nine: dictionary", &nine, -1, 0, 722, 357, 126}, // the JGA rating is an 18-hole one
        {"nine: the round's own", &nine, 365, 119, -1, 365, 119},
    };
    for (const auto& c : cases) {
        CScore r = *c.round;
        r.whs.rating = static_cast<std::int16_t>(c.ownRating);
        r.whs.slope = static_cast<std::int16_t>(c.ownSlope);
        r.jgaCourseRating = static_cast<std::int16_t>(c.jga);
        const CWhsRoundScore s = WhsScoreRound(r, &course, 180);
        EXPECT_EQ(s.rating, c.rating) << c.what;
        EXPECT_EQ(s.slope, c.slope) << c.what;
    }

    // What the sheet offers before the round's own values: the same look-up without them.
    CScore own = base;
    own.whs.rating = 731;
    own.whs.slope = 140;
    own.jgaCourseRating = 722;
    // WhsDefaultValues repeats the look-up while skipping the round's own rating and slope, so it
    // offers JGA 72.2 with the dictionary's 128. For the nine-hole round it offers the
    // dictionary's OUT values despite the entered 36.5.
    CWhsPlayedUnder offered = WhsDefaultValues(own, CourseList{course});
    EXPECT_EQ(offered.holes, 18);
    EXPECT_EQ(offered.rating, 722);
    EXPECT_EQ(offered.slope, 128);
    own = nine;
    own.whs.rating = 365;
    offered = WhsDefaultValues(own, CourseList{course});
    EXPECT_EQ(offered.holes, 9);
    EXPECT_EQ(offered.rating, 357);
    EXPECT_EQ(offered.slope, 126);

    // Without a dictionary course: the JGA rating serves, a slope is missing.
    CScore r = base;
    r.jgaCourseRating = 715;
    CWhsRoundScore s = WhsScoreRound(r, nullptr, std::nullopt);
    EXPECT_EQ(s.reason, EWhsReason::NoSlope);
    // With no index, bogeys never reach par + 5, so the adjusted gross is the played 90 even
    // though no differential can follow.
    EXPECT_EQ(s.adjustedGross, 90);
    EXPECT_FALSE(s.differential);
    r.jgaCourseRating = -1;
    // Without a course and without a JGA rating there is nothing to take a rating from.
    EXPECT_EQ(WhsScoreRound(r, nullptr, std::nullopt).reason, EWhsReason::NoRating);
    // A hole without par.
    r = base;
    // Clearing the par of one hole on IN is enough to refuse the round.
    r.halves[1].par[4] = -1;
    EXPECT_EQ(WhsScoreRound(r, &course, std::nullopt).reason, EWhsReason::NoPar);
    // Marked not to count: said so first, the values are still shown.
    r = base;
    r.whs.flags = CScoreWhs::kNotCounted;
    s = WhsScoreRound(r, &course, std::nullopt);
    EXPECT_EQ(s.reason, EWhsReason::NotCounted);
    EXPECT_EQ(s.differential, 163); // 113 / 128 x (90 - 71.5) = 16.33
    // PCC counts against the score.
    r = base;
    r.whs.pcc = 20;
    EXPECT_EQ(WhsScoreRound(r, &course, std::nullopt).differential, 146); // 113 / 128 x 16.5
}

TEST(WhsRound, TwentySevenHolesRankRepeatedStrokeIndexesInPlayOrder) {
    const CCourse course = WhsCourse();
    // OUT and EAST both carry the odd indexes; 0.9 gives one stroke on OUT + EAST (72.0 / 130).
    std::vector<int> out = kWhsPars, east = kWhsPars;
    out[3] = 8;  // index 1 on OUT, rank 1: limit 5 + 2 + 1
    east[0] = 7; // index 1 on EAST, rank 2: limit 4 + 2
    CScore r = WhsRound(2024, 5, 1, {{"ＯＵＴ", out}, {"ＩＮ", OverPar(3)}, {"ＥＡＳＴ", east}});
    r.jgaHalfA = 0;
    r.jgaHalfB = 2;
    // The score's holes run over the chosen pair: 0 to 8 are OUT and 9 to 17 are EAST, so IN is
    // skipped.
    const CWhsRoundScore s = WhsScoreRound(r, &course, 9);
    ASSERT_TRUE(s.Counts());
    EXPECT_EQ(s.rating, 720);
    EXPECT_EQ(s.slope, 130);
    // 0.9 x 130 / 113 + 72.0 - 72 = 1.04 rounds to 1, so only rank 1 gets a stroke.
    EXPECT_EQ(s.courseHandicap, 1);
    EXPECT_EQ(s.hole[3].rank, 1);
    EXPECT_EQ(s.hole[9].rank, 2);
    EXPECT_EQ(s.hole[3].limit, 8);
    EXPECT_FALSE(s.hole[3].capped);
    EXPECT_EQ(s.hole[9].limit, 6);
    EXPECT_TRUE(s.hole[9].capped);
    EXPECT_EQ(s.adjustedGross, 72 + 3 + 2); // IN's triple bogeys are not part of it
}

TEST(WhsRound, CourseHandicapOfATee) {
    CourseList courses = {WhsCourse()};
    // This entry gives IN with EAST a rating of 71.8 but no slope, which produces the NoSlope
    // refusal below.
    courses[0].rates.push_back({S("ベント"), S("ＩＮ"), S("ＥＡＳＴ"), S("レギュラー"), 718});
    auto values = [&](const char* course, const char* green, const char* tee,
                      std::vector<const char*> halves) {
        std::vector<std::string> names;
        for (const char* h : halves)
            names.push_back(S(h));
        return WhsTeeValues(courses, S(course), S(green), S(tee), names);
    };
    // The halves may be named in either order; IN then OUT finds the OUT and IN values. 12.4 gives
    // 14 as in the round test, and plus 1.5 gives -1.7 - 0.5 = -2.2, which rounds to -2.
    CWhsTeeValues v = values("Ｔ", "ベント", "レギュラー", {"ＩＮ", "ＯＵＴ"});
    ASSERT_TRUE(v.ok());
    EXPECT_EQ(v.holes, 18);
    EXPECT_EQ(v.rating, 715);
    EXPECT_EQ(v.slope, 128);
    EXPECT_EQ(v.par, 72);
    EXPECT_EQ(WhsTeeCourseHandicap(v, 124), 14);
    EXPECT_EQ(WhsTeeCourseHandicap(v, -15), -2);

    v = values("Ｔ", "ベント", "レギュラー", {"ＯＵＴ"});
    ASSERT_TRUE(v.ok());
    // A single half is a nine-hole tee, valued with half the index.
    EXPECT_EQ(v.holes, 9);
    EXPECT_EQ(v.rating, 357);
    EXPECT_EQ(v.slope, 126);
    EXPECT_EQ(v.par, 36);
    EXPECT_EQ(WhsTeeCourseHandicap(v, 124), 7); // 6.2 x 126 / 113 - 0.3 = 6.61

    struct {
        const char *course, *green, *tee;
        std::vector<const char*> halves;
        EWhsTeeStatus status;
    } const refused[] = {
        {"Ｘ", "ベント", "レギュラー", {"ＯＵＴ"}, EWhsTeeStatus::NoCourse},
        {"Ｔ", "コーライ", "レギュラー", {"ＯＵＴ"}, EWhsTeeStatus::NoGreen},
        {"Ｔ", "ベント", "バック", {"ＯＵＴ"}, EWhsTeeStatus::NoTee},
        {"Ｔ", "ベント", "レギュラー", {"ＯＵＴ", "ＷＥＳＴ"}, EWhsTeeStatus::NoHalf},
        {"Ｔ", "ベント", "レギュラー", {"ＯＵＴ", "ＩＮ", "ＥＡＳＴ"}, EWhsTeeStatus::HalfCount},
        {"Ｔ", "ベント", "レギュラー", {}, EWhsTeeStatus::HalfCount},
        {"Ｔ", "ベント", "レギュラー", {"ＩＮ", "ＩＮ"}, EWhsTeeStatus::SameHalves},
        {"Ｔ", "ベント", "レギュラー", {"ＩＮ"}, EWhsTeeStatus::NoRating},
        {"Ｔ", "ベント", "レギュラー", {"ＥＡＳＴ", "ＩＮ"}, EWhsTeeStatus::NoSlope},
    };
    // The refusals cover an unknown course, green, tee or half; a count of halves other than one
    // or two; the same half twice; IN alone, which has no nine-hole rating; and the pair that has
    // a rating but no slope.
    for (const auto& c : refused)
        EXPECT_EQ(values(c.course, c.green, c.tee, c.halves).status, c.status)
            << static_cast<int>(c.status);
}
