// The course editor's World Handicap System values: a slope follows its rating through add,
// modify and delete; nine-hole ratings with the family's list operations and field checks;
// stroke indexes of a half; the score sheet's WHS page values.
#include "core/dictionaries/WhsCourseEdit.h"
#include "core/whs/WhsSheet.h"
#include "support/WhsFixtures.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

CGolfDoc DocWithCourse() {
    CGolfDoc doc;
    doc.courses = {WhsCourse()};
    return doc;
}

CCourseRate Rate(const char* a, const char* b, int rating) {
    return {S("ベント"), S(a), S(b), S("レギュラー"), rating};
}

} // namespace

TEST(WhsCourseEdit, ASlopeFollowsItsRating) {
    CGolfDoc doc = DocWithCourse();
    CCourse& c = doc.courses[0];
    // Either order of the halves finds the slope stored for the pair.
    EXPECT_EQ(SlopeOfRate(c, Rate("ＯＵＴ", "ＩＮ", 715)), 128);
    EXPECT_EQ(SlopeOfRate(c, Rate("ＩＮ", "ＥＡＳＴ", 715)), 0);

    // A new slope for a pair; then changed; then removed with 0.
    const CCourseRate inEast = Rate("ＩＮ", "ＥＡＳＴ", 718);
    CSetRateSlope{0, std::nullopt, inEast, 131}.Apply(doc);
    EXPECT_EQ(SlopeOfRate(c, inEast), 131);
    EXPECT_TRUE(doc.IsModified());
    CSetRateSlope{0, inEast, inEast, 133}.Apply(doc);
    EXPECT_EQ(SlopeOfRate(c, inEast), 133);
    EXPECT_EQ(c.slopes.size(), 3u);
    CSetRateSlope{0, inEast, inEast, 0}.Apply(doc);
    EXPECT_EQ(c.slopes.size(), 2u);

    // A rating renamed to another pair takes its slope along: the old pair's slope goes, since
    // no rating has those names any more.
    c.rates[0] = Rate("ＩＮ", "ＥＡＳＴ", 715);
    CSetRateSlope{0, Rate("ＯＵＴ", "ＩＮ", 715), c.rates[0], 128}.Apply(doc);
    EXPECT_EQ(SlopeOfRate(c, Rate("ＯＵＴ", "ＩＮ", 0)), 0);
    EXPECT_EQ(SlopeOfRate(c, c.rates[0]), 128);

    // Out of range: refused, nothing changes.
    const CSetRateSlope bad{0, std::nullopt, c.rates[0], 156};
    EXPECT_EQ(bad.Check(doc).field, EWhsField::Slope);
    bad.Apply(doc);
    EXPECT_EQ(SlopeOfRate(c, c.rates[0]), 128);

    // Deleting a rating drops its slope, unless another rating still has the names.
    c.rates.push_back(Rate("ＥＡＳＴ", "ＩＮ", 716));
    const CCourseRate removed = c.rates[0];
    c.rates.erase(c.rates.begin());
    DropRateSlope(doc, 0, removed);
    EXPECT_EQ(SlopeOfRate(c, removed), 128);
    const CCourseRate last = c.rates.back();
    c.rates.pop_back();
    DropRateSlope(doc, 0, last);
    EXPECT_EQ(SlopeOfRate(c, last), 0);
}

TEST(WhsCourseEdit, NineHoleRatingsListOperations) {
    CGolfDoc doc = DocWithCourse();
    auto& nine = doc.courses[0].nineRates;
    const CCourseNineRate in{S("ベント"), S("ＩＮ"), S("レギュラー"), 358, 127};
    EXPECT_EQ((CAddCourseNineRate{0, in}.Apply(doc)), 1);
    EXPECT_EQ((CAddCourseNineRate{0, in}.Check(doc)), ECourseEditStatus::AlreadyExists);
    EXPECT_EQ((CAddCourseNineRate{5, in}.Check(doc)), ECourseEditStatus::NoList);
    // Modify into another entry's names is refused; its own names are fine.
    EXPECT_EQ((CModifyCourseNineRate{0, 0, in}.Check(doc)), ECourseEditStatus::AlreadyExists);
    CCourseNineRate changed = in;
    changed.rating = 360;
    CModifyCourseNineRate{0, 1, changed}.Apply(doc);
    EXPECT_EQ(nine[1].rating, 360);
    // Move and sort: ＩＮ before ＯＵＴ by bytes.
    EXPECT_EQ((CMoveCourseNineRate{0, 1, dict::EMove::Top}.Apply(doc)), 0);
    EXPECT_EQ((CMoveCourseNineRate{0, 0, dict::EMove::Up}.Apply(doc)), 0);
    CSortCourseNineRates{0}.Apply(doc);
    EXPECT_LT(nine[0].half, nine[1].half);
    CDeleteCourseNineRate{0, 0}.Apply(doc);
    EXPECT_EQ(nine.size(), 1u);
    EXPECT_EQ((CDeleteCourseNineRate{0, 3}.Check(doc)), ECourseEditStatus::NoEntry);
}

TEST(WhsCourseEdit, NineHoleRatingFieldsAreCheckedInOrder) {
    struct {
        CCourseNineRate rate;
        ENineRateField field;
    } const cases[] = {
        {{"", "h", "t", 350, 120}, ENineRateField::Green},
        {{"g", " ", "t", 350, 120}, ENineRateField::Half},
        {{"g", "h", "", 350, 120}, ENineRateField::Tee},
        {{"g", "h", "t", -1, 120}, ENineRateField::Rating},
        {{"g", "h", "t", 451, 120}, ENineRateField::Rating},
        {{"g", "h", "t", 350, 54}, ENineRateField::Slope},
        {{"g", "h", "t", 350, 0}, ENineRateField::None},
        {{"g", "h", "t", 250, 155}, ENineRateField::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckNineRateFields(c.rate), c.field) << c.rate.rating << " " << c.rate.slope;
    EXPECT_EQ(NineRateFieldMessage(ENineRateField::Rating),
              "コースレート（9ホール）は25.0～45.0の範囲で入力して下さい。");
    EXPECT_EQ(NineRateFieldMessage(ENineRateField::Slope),
              "スロープレーティングは55～155の範囲で入力して下さい。");
}

TEST(WhsCourseEdit, StrokeIndexesOfAHalf) {
    CGolfDoc doc = DocWithCourse();
    using Row = std::array<std::int8_t, 9>;
    CSetStrokeIndexes set{0, 1, kInIndex};
    EXPECT_FALSE(set.Apply(doc)); // the same values: nothing changes
    EXPECT_FALSE(doc.IsModified());
    set.strokeIndex = Row{2, 4, 6, 8, 10, 12, 14, 16, 2};
    EXPECT_EQ(set.Check().hole, 8);
    EXPECT_FALSE(set.Apply(doc));
    set.strokeIndex = Row{1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(set.Apply(doc));
    EXPECT_EQ(doc.courses[0].halves[1].strokeIndex[0], 1);
    EXPECT_FALSE((CSetStrokeIndexes{0, 7, Row{}}.Apply(doc)));

    struct CTyped {
        const char* text;
        std::optional<int> value;
    };
    const CTyped typed[] = {{"", 0},
                            {"  ", 0},
                            {"1", 1},
                            {"18", 18},
                            {" 7 ", 7},
                            {"0", std::nullopt},
                            {"19", std::nullopt},
                            {"1.5", std::nullopt},
                            {"-1", std::nullopt},
                            {"a", std::nullopt}};
    for (const auto& t : typed)
        EXPECT_EQ(ParseStrokeIndex(t.text), t.value) << t.text;
    EXPECT_EQ(ParseSlopeField(""), 0);
    EXPECT_EQ(ParseSlopeField("128"), 128);
    EXPECT_EQ(ParseSlopeField("12x"), std::nullopt);
    EXPECT_EQ(SlopeFieldText(0), "");
}

TEST(WhsSheet, FieldsShowWhereEachValueComesFrom) {
    const CourseList courses = {WhsCourse()};
    CScore r = WhsRound(2024, 5, 2, {{"ＯＵＴ", OverPar(1)}, {"ＩＮ", OverPar(1)}});
    CWhsSheet page;
    // From the dictionary: ＯＵＴ+ＩＮ 71.5 / 128.
    EXPECT_EQ(page.Rating(r, courses).text, "71.5");
    EXPECT_EQ(page.Rating(r, courses).source, EWhsSource::Dictionary);
    EXPECT_EQ(page.Slope(r, courses).text, "128");
    // The round's JGA course rating comes before the dictionary's.
    r.jgaCourseRating = 712;
    EXPECT_EQ(page.Rating(r, courses).text, "71.2");
    EXPECT_EQ(page.Rating(r, courses).source, EWhsSource::Jga);
    // Typed for the round; emptied again, the field follows the other value.
    page.SetRating(r, "72.3");
    page.SetSlope(r, "131");
    page.SetPcc(r, "1");
    EXPECT_EQ(page.Rating(r, courses).source, EWhsSource::Round);
    EXPECT_EQ(page.Slope(r, courses).text, "131");
    EXPECT_EQ(page.PccText(r), "+1.0");
    EXPECT_EQ(r.whs.pcc, 10);
    page.SetRating(r, "");
    EXPECT_EQ(page.Rating(r, courses).text, "71.2");
    // Nine holes on ＯＵＴ: the nine-hole rating.
    CScore nine = WhsRound(2024, 5, 3, {{"ＯＵＴ", OverPar(1)}});
    EXPECT_EQ(page.Rating(nine, courses).text, "35.7");
    EXPECT_EQ(page.Slope(nine, courses).text, "126");
    // Nothing known: empty.
    CScore elsewhere = r;
    elsewhere.course = S("不明");
    elsewhere.jgaCourseRating = -1;
    elsewhere.whs = {};
    EXPECT_EQ(page.Rating(elsewhere, courses).source, EWhsSource::None);
    EXPECT_TRUE(page.Slope(elsewhere, courses).text.empty());

    page.SetCounts(r, false);
    EXPECT_FALSE(r.whs.Counts());
    page.SetCounts(r, true);
    EXPECT_TRUE(r.whs.Counts());
}

TEST(WhsSheet, CheckNamesTheRefusedField) {
    const CourseList courses = {WhsCourse()};
    const CScore base = WhsRound(2024, 5, 2, {{"ＯＵＴ", OverPar(1)}, {"ＩＮ", OverPar(1)}});
    struct {
        const char *rating, *slope, *pcc;
        EWhsField field;
    } const cases[] = {
        {"", "", "", EWhsField::None},           {"72.0", "130", "-1.0", EWhsField::None},
        {"abc", "", "", EWhsField::Rating},      {"49.9", "", "", EWhsField::Rating},
        {"35.0", "", "", EWhsField::Rating}, // a nine-hole value on 18 holes
        {"", "156", "", EWhsField::Slope},       {"", "1x", "", EWhsField::Slope},
        {"", "", "3.1", EWhsField::Pcc},         {"", "", "x", EWhsField::Pcc},
        {"99999999", "", "", EWhsField::Rating},
    };
    for (const auto& c : cases) {
        CScore r = base;
        CWhsSheet page;
        page.SetRating(r, c.rating);
        page.SetSlope(r, c.slope);
        page.SetPcc(r, c.pcc);
        EXPECT_EQ(page.Check(r, courses).field, c.field) << c.rating << c.slope << c.pcc;
    }
    // Typing the field again clears its refusal.
    CScore r = base;
    CWhsSheet page;
    page.SetSlope(r, "x");
    page.SetSlope(r, "120");
    EXPECT_TRUE(page.Check(r, courses).ok());
}

TEST(WhsSheet, OkKeepsTheValuesTheRoundIsScoredWith) {
    const CourseList courses = {WhsCourse()};
    // Dictionary values become the round's own; the JGA rating stays in the JGA values.
    CScore r = WhsRound(2024, 5, 2, {{"ＯＵＴ", OverPar(1)}, {"ＩＮ", OverPar(1)}});
    CWhsSheet::Finish(r, courses);
    EXPECT_EQ(r.whs.rating, 715);
    EXPECT_EQ(r.whs.slope, 128);
    CScore jga = WhsRound(2024, 5, 2, {{"ＯＵＴ", OverPar(1)}, {"ＩＮ", OverPar(1)}});
    jga.jgaCourseRating = 712;
    CWhsSheet::Finish(jga, courses);
    EXPECT_EQ(jga.whs.rating, -1);
    EXPECT_EQ(jga.whs.slope, 128);
    // Typed values stay as typed; a round of no score keeps nothing.
    CScore typed = r;
    typed.whs.slope = 140;
    CWhsSheet::Finish(typed, courses);
    EXPECT_EQ(typed.whs.slope, 140);
    CScore none = WhsRound(2024, 5, 2, {{"ＯＵＴ", {5, 5}}});
    CWhsSheet::Finish(none, courses);
    EXPECT_TRUE(none.whs.IsDefault());
    // A dictionary value out of range is not made the round's own.
    CourseList damaged = courses;
    damaged[0].slopes[0].slope = 300;
    CScore r2 = WhsRound(2024, 5, 2, {{"ＯＵＴ", OverPar(1)}, {"ＩＮ", OverPar(1)}});
    CWhsSheet::Finish(r2, damaged);
    EXPECT_EQ(r2.whs.slope, 0);
    // A re-rating after OK leaves the round's differential as it was.
    const int before = *WhsScoreRound(r, courses, std::nullopt).differential;
    CourseList rerated = courses;
    rerated[0].rates[0].rating = 735;
    rerated[0].slopes[0].slope = 140;
    EXPECT_EQ(*WhsScoreRound(r, rerated, std::nullopt).differential, before);
}
