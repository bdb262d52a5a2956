// Entry rules of the World Handicap System values: ranges, repeated stroke indexes, the field
// each refusal names, and the texts as typed.
#include "core/whs/WhsFields.h"

#include <gtest/gtest.h>

using namespace ll;

TEST(WhsFields, RatingsAndSlopesOutsideTheirRangesAreRefused) {
    // Each case gives the typed rating and slope and the field the refusal must name, with None
    // meaning the values are accepted.
    struct {
        int rating, slope;
        EWhsField field;
    } const nine[] = {
        {250, 55, EWhsField::None},    {450, 155, EWhsField::None},  {249, 120, EWhsField::Rating},
        {451, 120, EWhsField::Rating}, {-1, 120, EWhsField::Rating}, {360, 54, EWhsField::Slope},
        {360, 156, EWhsField::Slope},  {360, 0, EWhsField::None}, // slope not entered
    };
    for (const auto& c : nine)
        EXPECT_EQ(CheckCourseNineRate({"g", "h", "t", c.rating, c.slope}).field, c.field)
            << c.rating << " " << c.slope;
    // CheckCourseSlope reads 0 as not entered as well; 155 is the top of the range, and 40 falls
    // below the 55 floor.
    EXPECT_TRUE(CheckCourseSlope({"g", "a", "b", "t", 0}).ok());
    EXPECT_TRUE(CheckCourseSlope({"g", "a", "b", "t", 155}).ok());
    EXPECT_EQ(CheckCourseSlope({"g", "a", "b", "t", 40}).field, EWhsField::Slope);

    // The refusals show the brace order: the second value is the PCC, accepted from -10 to 30; the
    // third is the rating, where 450 passes on nine holes but not on 18; the fourth is the slope,
    // where 200 lies above 155. An empty CScoreWhs passes.
    struct {
        CScoreWhs whs;
        int holes;
        EWhsField field;
    } const rounds[] = {
        {{}, 18, EWhsField::None},
        {{0, 30, 900, 55}, 18, EWhsField::None},
        {{0, -10, 500, 155}, 18, EWhsField::None},
        {{0, 0, 450, 0}, 18, EWhsField::Rating}, // a nine-hole rating on 18 holes
        {{0, 0, 450, 0}, 9, EWhsField::None},
        {{0, 0, 720, 200}, 18, EWhsField::Slope},
        {{0, 31, -1, 0}, 18, EWhsField::Pcc},
        {{0, -11, -1, 0}, 9, EWhsField::Pcc},
    };
    for (const auto& c : rounds)
        EXPECT_EQ(CheckRoundWhs(c.whs, c.holes).field, c.field)
            << c.whs.rating << " " << c.whs.slope << " " << int{c.whs.pcc};
}

// A half carries nine stroke indexes, and 0 means not entered, so any mix of entered and empty
// values passes. A refusal names the 0-based position of the bad value: the repeated 1 is reported
// at 8, where it appears the second time, and 19 and -2 are reported where they stand.
TEST(WhsFields, StrokeIndexesMayNotRepeatWithinAHalf) {
    using Row = std::array<std::int8_t, 9>;
    struct {
        Row si;
        int hole; // -1: accepted
    } const cases[] = {
        {{1, 3, 5, 7, 9, 11, 13, 15, 17}, -1}, {{2, 4, 6, 8, 10, 12, 14, 16, 18}, -1},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, -1},   // none entered
        {{1, 0, 0, 5, 0, 0, 0, 0, 0}, -1},   // some entered
        {{1, 3, 5, 7, 9, 11, 13, 15, 1}, 8}, // the second 1
        {{1, 0, 0, 0, 0, 0, 0, 0, 19}, 8},     {{-2, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        const CWhsFieldError e = CheckStrokeIndexes(c.si);
        EXPECT_EQ(e.ok(), c.hole < 0) << c.hole;
        // An accepted row needs no position, so field and hole are compared only for refusals.
        if (c.hole >= 0) {
            EXPECT_EQ(e.field, EWhsField::StrokeIndex);
            EXPECT_EQ(e.hole, c.hole);
        }
    }
    // The message takes the field, the hole count and the hole. The hole position 8 is shown
    // counted from one, and the rating range in the text follows the hole count: 25.0 to 45.0 for
    // nine holes, 50.0 to 90.0 for 18. An empty error gives an empty message.
    EXPECT_EQ(WhsFieldMessage({EWhsField::StrokeIndex, 18, 8}),
              "ストロークインデックス（9番目のホール）は1～18の数字を重ならないように入力して"
              "下さい。");
    EXPECT_EQ(WhsFieldMessage({EWhsField::Rating, 9}),
              "コースレート（9ホール）は25.0～45.0の範囲で入力して下さい。");
    EXPECT_EQ(WhsFieldMessage({EWhsField::Rating, 18}),
              "コースレートは50.0～90.0の範囲で入力して下さい。");
    EXPECT_TRUE(WhsFieldMessage({}).empty());
}

// Every text goes through all three parsers. An index is read in tenths with at most one decimal
// and at most 54.0; a leading + or - both give a plus index stored as negative, so "+1.5" and
// "-1.5" both give -15. A PCC keeps its sign ("+1.5" gives 15) and, in these cases, passes from
// -1.0 to 3.0. A slope is a whole number, so 0 and 3 fail while 55 and 113 pass. Surrounding
// spaces are ignored.
TEST(WhsFields, TypedValues) {
    struct {
        const char* text;
        std::optional<int> index, pcc, slope;
    } const cases[] = {
        {"12.4", 124, std::nullopt, std::nullopt},
        {" +1.5 ", -15, 15, std::nullopt},
        {"-1.5", -15, std::nullopt, std::nullopt},
        {"-1", -10, -10, std::nullopt},
        {"3", 30, 30, std::nullopt},
        {"54.0", 540, std::nullopt, std::nullopt},
        {"54.1", std::nullopt, std::nullopt, std::nullopt},
        {"12.45", std::nullopt, std::nullopt, std::nullopt},
        {"0", 0, 0, std::nullopt},
        {"113", std::nullopt, std::nullopt, 113},
        {"55", std::nullopt, std::nullopt, 55},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseWhsIndex(c.text), c.index) << c.text;
        EXPECT_EQ(ParseWhsPcc(c.text), c.pcc) << c.text;
        EXPECT_EQ(ParseWhsSlope(c.text), c.slope) << c.text;
    }
    // WhsIndexText turns tenths back into text: a negative value prints with a leading +, zero
    // keeps its decimal, and no value prints as empty.
    EXPECT_EQ(WhsIndexText(124), "12.4");
    EXPECT_EQ(WhsIndexText(-15), "+1.5");
    EXPECT_EQ(WhsIndexText(0), "0.0");
    EXPECT_EQ(WhsIndexText(std::nullopt), "");
}
