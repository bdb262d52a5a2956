/*
 * Checks the dictionaries that grow out of saved rounds and the document's round list. These are
 * courses with their greens, tees, halves, yard tables and ratings, companions by group, and clubs
 * by slot. Each test builds rounds with the shared builders, passes them to an update, add or
 * rebuild function, and then reads back the resulting lists. The rebuild functions are expected to
 * return to the defaults and replay only the rounds they are given. The last tests check
 * date-ordered insertion, date keys, and how CTypedChoice picks a list entry when a field is left.
 */
#include "core/datafile/GolfDoc.h"
#include "core/dictionaries/TypedChoice.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

// Only the first half gets yards, 350 on every hole, so a test can tell which yard-table cell the
// round wrote.
CScore RoundOn(const char* course, const char* green, const char* tee) {
    CScoreHalf a = MakeHalf("ＯＵＴコース", {4, 4, 3, 5, 4, 4, 3, 5, 4}, Nine(5));
    CScoreHalf b = MakeHalf("ＩＮコース", Nine(4), Nine(5));
    a.yards.fill(350);
    CScore r = MakeRound(2024, 6, 1, course, {a, b});
    r.green = S(green);
    r.tee = S(tee);
    return r;
}

} // namespace

TEST(CourseDictionary, NewCourseGetsDefaultsPlusTheRoundsNames) {
    CourseList courses;
    // The green is new, so it becomes the third green, while the tee count stays at the default
    // four; the 350 landing under tee 1 shows that レギュラー is default tee 1.
    CScore r = RoundOn("Ｘ倶楽部", "Ａ", "レギュラー");
    // A third half shows that every half of the round becomes a course half, kept in round order.
    r.halves.push_back(MakeHalf("ＷＥＳＴ", Nine(4), Nine(5)));
    UpdateCourseFromRound(courses, r);
    ASSERT_EQ(courses.size(), 1u);
    const CCourse& c = courses[0];
    ASSERT_EQ(c.greens.size(), 3u);
    EXPECT_EQ(c.greens[2].name, S("Ａ"));
    EXPECT_EQ(c.tees.size(), 4u);
    ASSERT_EQ(c.halves.size(), 3u);
    EXPECT_EQ(c.halves[0].par, r.halves[0].par);
    EXPECT_EQ(c.halves[2].name, S("ＷＥＳＴ"));
    // The yard table is indexed green by tee by half and must match all three list sizes, even
    // where no round wrote a cell.
    ASSERT_EQ(c.yardTable.size(), 3u);
    for (auto& g : c.yardTable) {
        ASSERT_EQ(g.tees.size(), 4u);
        for (auto& t : g.tees)
            ASSERT_EQ(t.halves.size(), 3u);
    }
    EXPECT_EQ(c.yardTable[2].tees[1].halves[0].yards[0], 350);
    EXPECT_EQ(c.yardTable[0].tees[1].halves[0].yards[0], -1) << "other greens untouched";
    // The round sets no JGA course rating, so no rating entry is made.
    EXPECT_TRUE(c.rates.empty());
}

// A rating is found by green, tee and the pair of halves in either order, so the swapped round
// overwrites 701 with 705 instead of adding a second entry.
TEST(CourseDictionary, RatingFoundInEitherOrderAndUpdated) {
    CourseList courses;
    CScore r = RoundOn("Ｙ", "ベント", "バック");
    r.jgaCourseRating = 701;
    UpdateCourseFromRound(courses, r);
    ASSERT_EQ(courses[0].rates.size(), 1u);
    std::swap(r.halves[0], r.halves[1]);
    r.jgaCourseRating = 705;
    UpdateCourseFromRound(courses, r);
    ASSERT_EQ(courses[0].rates.size(), 1u);
    EXPECT_EQ(courses[0].rates[0].rating, 705);
    EXPECT_EQ(
        FindCourseRate(courses[0], S("ベント"), S("ＩＮコース"), S("ＯＵＴコース"), S("バック")),
        0);

    // The flags give one value per round half; after the swap, round half 1 is ＯＵＴコース, so its flag
    // of 1 becomes that course half's backNine.
    std::vector<int> flags = {0, 1};
    UpdateCourseFromRound(courses, r, &flags);
    EXPECT_EQ(courses[0].halves[FindHalf(courses[0], S("ＯＵＴコース"))].backNine, 1);
    EXPECT_TRUE(FindCourseHalf(courses, S("Ｙ"), S("ＩＮコース")));
    EXPECT_FALSE(FindCourseHalf(courses, S("Ｙ"), S("ＥＡＳＴ")));
}

TEST(CourseDictionary, ResizeKeepsValuesAndTrims) {
    CCourse c = DefaultCourse(S("Ｚ"));
    c.yardTable[1].tees[3].halves[1].yards[8] = 420;
    c.tees.pop_back();
    c.halves.push_back(CCourseHalf());
    // Values at indexes that survive are kept, tee 3 is dropped, and every tee gets three halves.
    ResizeYardTable(c);
    EXPECT_EQ(c.yardTable[1].tees.size(), 3u);
    EXPECT_EQ(c.yardTable[1].tees[2].halves.size(), 3u);
    c.tees.push_back({S("レディース")});
    ResizeYardTable(c);
    // Cells cut away by a shrink come back as -1 when the list grows again, not with their old
    // value.
    EXPECT_EQ(c.yardTable[1].tees[3].halves[1].yards[8], -1) << "surplus entries were removed";
}

TEST(CompanionDictionary, AddRules) {
    MemberList members = DefaultGroups();
    CScore r;
    r.matches[0] = {S("友人"), S("山田"), {-1, -1, -1}, 90, kNoHandicap, kNoAmount};
    r.matches[1] = {UnregisteredGroup(), S("通りすがり"), {-1, -1, -1}, 95, kNoHandicap, kNoAmount};
    r.matches[2] = {S("ゴルフ部"), S("山田"), {-1, -1, -1}, 88, kNoHandicap, kNoAmount};
    // 山田 under 友人 lands in entry 0, an existing default group, while 山田 under the new group ゴルフ部
    // is appended as a fifth entry.
    AddRoundCompanions(members, r);
    ASSERT_EQ(members.size(), 5u);
    EXPECT_EQ(members[0].names, std::vector<std::string>{S("山田")});
    EXPECT_EQ(members[4].group, S("ゴルフ部"));
    EXPECT_EQ(members[4].names, std::vector<std::string>{S("山田")});
    MemberList again = members;
    AddRoundCompanions(again, r);
    EXPECT_EQ(again, members) << "adding the same round twice changes nothing";

    // A companion with a name but no group adds nothing.
    CScore emptyGroup;
    emptyGroup.matches[0].name = S("鈴木");
    AddRoundCompanions(again, emptyGroup);
    EXPECT_EQ(again, members);

    // Rebuilding with no rounds gives back exactly the defaults, and replaying r reaches the same
    // five entries.
    RebuildCompanions(members, {});
    EXPECT_EQ(members, DefaultGroups());
    RebuildCompanions(members, {r});
    ASSERT_EQ(members.size(), 5u);
}

TEST(ClubDictionary, AddRulesAndRebuild) {
    CClub clubs;
    CScore r;
    r.clubDriver = S("ドライバーＡ");
    r.clubUtility = S("ＵＴ");
    r.ball = "Pro V1";
    // Each club field fills its own list: driver in list 0, utility in list 2, ball in list 7.
    AddRoundClubs(clubs, r);
    CScore r2 = r;
    r2.clubDriver = S("ドライバーａ"); // differs in width/case: a new entry
    AddRoundClubs(clubs, r2);
    EXPECT_EQ(clubs.lists[0].size(), 2u);
    // The utility appears once although both rounds carry it, so equal names are not added twice.
    EXPECT_EQ(clubs.lists[2], std::vector<std::string>{S("ＵＴ")});
    EXPECT_EQ(clubs.lists[7], std::vector<std::string>{"Pro V1"});
    // Rebuild replaces the lists with only the given rounds' names, so the first round's driver
    // disappears.
    RebuildClubs(clubs, {r2});
    EXPECT_EQ(clubs.lists[0], std::vector<std::string>{S("ドライバーａ")});
}

TEST(Document, InsertByDateKeepsInsertionOrderOnEqualDates) {
    CGolfDoc doc;
    auto at = [&](int y, int m, int d, const char* c) {
        CScore r;
        r.date = MakeDateKey(y, m, d);
        r.comment = c;
        return doc.InsertRoundByDate(r);
    };
    // A new round goes after every round with the same date: a at 0, b before it at 0, c after a
    // at 2, d after b at 1, e last at 4, giving bdace.
    EXPECT_EQ(at(2024, 5, 1, "a"), 0);
    EXPECT_EQ(at(2024, 4, 1, "b"), 0);
    EXPECT_EQ(at(2024, 5, 1, "c"), 2);
    EXPECT_EQ(at(2024, 4, 1, "d"), 1);
    EXPECT_EQ(at(2025, 1, 1, "e"), 4);
    std::string order;
    for (auto& r : doc.rounds)
        order += r.comment;
    EXPECT_EQ(order, "bdace");
    // Removing index 1 deletes d, so a moves down to 1.
    doc.RemoveRound(1);
    EXPECT_EQ(doc.rounds[1].comment, "a");
    doc.RemoveRound(99); // out of range: nothing happens
    EXPECT_EQ(doc.rounds.size(), 4u);
}

TEST(Document, DateKey) {
    EXPECT_EQ(MakeDateKey(2024, 1, 1), 2024 * 372);
    std::int32_t k = MakeDateKey(2023, 12, 31);
    EXPECT_EQ(DateKeyYear(k), 2023);
    EXPECT_EQ(DateKeyMonth(k), 12);
    EXPECT_EQ(DateKeyDay(k), 31);
    // Keys order by date across a year boundary, and year, month and day read back unchanged.
    EXPECT_LT(k, MakeDateKey(2024, 1, 1));
}

// Leave returns the index of the first entry equal byte for byte to the typed text, or -1. Width,
// case, a prefix, a trailing space or empty text never match. Text equal to the settled text gives
// -1 even when it names an entry.
TEST(TypedChoice, ANameTypedExactlyChoosesItsEntryOnLeaving) {
    const std::vector<std::string> entries = {S("青葉カントリー倶楽部"), S("ABC Golf"), S("ＡＢＣ"),
                                              S("ABC Golf")};
    const struct {
        const char* settled; // what the field held when the user came to it
        const char* typed;   // what it holds when left
        int chosen;
    } cases[] = {
        {"", "青葉カントリー倶楽部", 0},
        {"", "ABC Golf", 1},  // the first of two equal entries
        {"", "ＡＢＣ", 2},    // full width, as listed
        {"", "abc golf", -1}, // another case
        {"", "ABC", -1},      // another width
        {"", "青葉", -1},     // only the beginning of an entry
        {"", "青葉カントリー倶楽部 ", -1},
        {"", "", -1},
        {"ABC Golf", "ABC Golf", -1}, // the text the field was given, or last chose
        {"ABC Golf", "ＡＢＣ", 2},
        {"青葉", "青葉カントリー倶楽部", 0},
    };
    for (const auto& c : cases) {
        CTypedChoice choice;
        choice.Settle(S(c.settled));
        EXPECT_EQ(choice.Leave(entries, S(c.typed)), c.chosen) << c.settled << " / " << c.typed;
    }
}

TEST(TypedChoice, AChoiceIsMadeOnceUntilTheTextChanges) {
    const std::vector<std::string> entries = {S("ＯＵＴコース"), S("ＩＮコース")};
    CTypedChoice choice;
    EXPECT_EQ(choice.Leave(entries, S("ＩＮコース")), 1);
    EXPECT_EQ(choice.Settled(), S("ＩＮコース"));
    // After a choice, Settled holds the chosen text, so leaving again unchanged chooses nothing; a
    // different matching entry still chooses.
    EXPECT_EQ(choice.Leave(entries, S("ＩＮコース")), -1);
    // Text that names nothing leaves the last choice settled.
    EXPECT_EQ(choice.Leave(entries, S("ＷＥＳＴ")), -1);
    EXPECT_EQ(choice.Settled(), S("ＩＮコース"));
    EXPECT_EQ(choice.Leave(entries, S("ＯＵＴコース")), 0);
}
