// The course editor's rename, delete and rebuild keep the slopes, nine-hole ratings and stroke
// indexes with the names they belong to.
#include "core/dictionaries/CourseDictionary.h"
#include "core/whs/WhsHistory.h"
#include "support/WhsFixtures.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

struct CFixture {
    CGolfDoc doc;
    CRoundList list;
    CFixture() {
        doc.Reset(false);
        doc.courses = {WhsCourse()};
        // The 18-hole rounds carry their JGA course rating, as the score sheet sets it.
        for (int d = 1; d <= 4; ++d) {
            doc.rounds.push_back(
                WhsRound(2024, 4, d, {{"ＯＵＴ", OverPar(1)}, {"ＩＮ", OverPar(d % 3)}}));
            doc.rounds.back().jgaCourseRating = 715;
        }
        doc.rounds.push_back(
            WhsRound(2024, 4, 5, {{"ＯＵＴ", OverPar(1)}, {"ＩＮ", std::vector<int>(9, -1)}}));
        list.Fill(doc, 0);
    }
    CCourse& Course() { return doc.courses[0]; }
    int IndexOf(ECourseList l, const char* name) {
        const auto names = CourseListNames(doc.courses, {l, 0});
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == S(name)) return static_cast<int>(i);
        return -1;
    }
    void Rename(ECourseList l, const char* from, const char* to) {
        CRenameCourseEntry cmd{{l, 0}, IndexOf(l, from), S(to)};
        ASSERT_EQ(cmd.Check(doc), ECourseEditStatus::Ok);
        cmd.Apply(doc, list);
    }
    void Delete(ECourseList l, const char* name) {
        CDeleteCourseEntry cmd{{l, 0}, IndexOf(l, name)};
        ASSERT_EQ(cmd.Check(doc), ECourseEditStatus::Ok);
        cmd.Apply(doc);
    }
};

// What the history makes of the rounds, round by round.
std::vector<std::tuple<std::optional<int>, std::optional<int>, std::optional<int>, EWhsReason>>
Scores(const CGolfDoc& doc) {
    std::vector<std::tuple<std::optional<int>, std::optional<int>, std::optional<int>, EWhsReason>>
        v;
    for (const auto& r : ComputeWhsHistory(doc.rounds, doc.courses).rounds)
        v.emplace_back(r.rating, r.slope, r.differential, r.reason);
    return v;
}

} // namespace

TEST(WhsCourseNames, RenamesCarryTheValuesAlong) {
    struct {
        ECourseList list;
        const char *from, *to;
    } const cases[] = {
        {ECourseList::Green, "ベント", "砲台"},    {ECourseList::Tee, "レギュラー", "バック"},
        {ECourseList::Half, "ＯＵＴ", "ＷＥＳＴ"}, {ECourseList::Half, "ＩＮ", "ＩＮ２"},
        {ECourseList::Course, "Ｔ", "Ｕ"},
    };
    for (const auto& c : cases) {
        CFixture f;
        const auto before = Scores(f.doc);
        ASSERT_EQ(std::get<3>(before[4]), EWhsReason::None); // the nine-hole round counts
        CCourse expected = f.Course();
        auto rename = [&](std::string& s) {
            if (s == S(c.from)) s = S(c.to);
        };
        for (auto& s : expected.slopes) {
            if (c.list == ECourseList::Green) rename(s.green);
            if (c.list == ECourseList::Tee) rename(s.tee);
            if (c.list == ECourseList::Half) {
                rename(s.halfA);
                rename(s.halfB);
            }
        }
        for (auto& r : expected.nineRates) {
            if (c.list == ECourseList::Green) rename(r.green);
            if (c.list == ECourseList::Tee) rename(r.tee);
            if (c.list == ECourseList::Half) rename(r.half);
        }
        f.Rename(c.list, c.from, c.to);
        EXPECT_EQ(f.Course().slopes, expected.slopes) << c.to;
        EXPECT_EQ(f.Course().nineRates, expected.nineRates) << c.to;
        // The rounds, renamed with the dictionary, score exactly as before.
        EXPECT_EQ(Scores(f.doc), before) << c.to;
    }
}

TEST(WhsCourseNames, RenameOntoATakenNameKeepsTheRenamedEntrysValues) {
    CFixture f;
    f.Rename(ECourseList::Half, "ＥＡＳＴ", "ＩＮ");
    // The former "ＩＮ" went with its slope and stroke indexes; "ＥＡＳＴ"'s are now "ＩＮ"'s.
    ASSERT_EQ(f.Course().slopes.size(), 1u);
    EXPECT_EQ(f.Course().slopes[0].halfA, S("ＯＵＴ"));
    EXPECT_EQ(f.Course().slopes[0].halfB, S("ＩＮ"));
    EXPECT_EQ(f.Course().slopes[0].slope, 130);
    EXPECT_EQ(f.Course()
                  .halves[static_cast<std::size_t>(f.IndexOf(ECourseList::Half, "ＩＮ"))]
                  .strokeIndex,
              kEastIndex);
    EXPECT_EQ(f.Course().nineRates.size(), 1u);
}

TEST(WhsCourseNames, DeletesDropTheValuesNamingTheEntry) {
    CFixture f;
    f.Delete(ECourseList::Half, "ＥＡＳＴ");
    ASSERT_EQ(f.Course().slopes.size(), 1u);
    EXPECT_EQ(f.Course().slopes[0].slope, 128);
    EXPECT_EQ(f.Course().nineRates.size(), 1u);
    f.Delete(ECourseList::Tee, "レギュラー");
    EXPECT_TRUE(f.Course().slopes.empty());
    EXPECT_TRUE(f.Course().nineRates.empty());

    // An entry whose name another entry still has: the values still belong to that one.
    CFixture g;
    g.Course().greens.push_back({S("ベント")});
    ResizeYardTable(g.Course());
    g.Delete(ECourseList::Green, "ベント");
    EXPECT_EQ(g.Course().slopes.size(), 2u);
    // Renaming one of two entries of a name copies the values.
    g.Course().greens.push_back({S("ベント")});
    ResizeYardTable(g.Course());
    g.Rename(ECourseList::Green, "ベント", "コーライ");
    EXPECT_EQ(g.Course().slopes.size(), 4u);
    EXPECT_GE(FindCourseSlope(g.Course(), S("ベント"), S("ＩＮ"), S("ＯＵＴ"), S("レギュラー")), 0);
    EXPECT_GE(FindCourseSlope(g.Course(), S("コーライ"), S("ＩＮ"), S("ＯＵＴ"), S("レギュラー")),
              0);
}

TEST(WhsCourseNames, RebuildKeepsTheValuesWhoseNamesRemain) {
    CFixture f;
    const auto before = Scores(f.doc);
    RebuildCourseDictionary(f.doc);
    ASSERT_EQ(f.doc.courses.size(), 1u);
    // No round plays "ＥＡＳＴ": it and its slope are gone; the rest stays.
    EXPECT_LT(FindHalf(f.Course(), S("ＥＡＳＴ")), 0);
    ASSERT_EQ(f.Course().slopes.size(), 1u);
    EXPECT_EQ(f.Course().slopes[0].slope, 128);
    EXPECT_EQ(f.Course().nineRates, WhsCourse().nineRates);
    EXPECT_EQ(
        f.Course().halves[static_cast<std::size_t>(FindHalf(f.Course(), S("ＩＮ")))].strokeIndex,
        kInIndex);
    EXPECT_EQ(Scores(f.doc), before);
}
