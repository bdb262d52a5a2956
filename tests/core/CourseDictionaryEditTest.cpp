/*
 * Tests the course dictionary's edit operations against a fixture built from five rounds on
 * courses Ｂ, Ａ and Ｃ. The operations covered are rename with merge, add, delete, move, sort,
 * ratings and rebuild. Each operation object has Check, which reports a status and changes
 * nothing, and Apply, which edits doc.courses. For a rename, Apply also rewrites the rounds and
 * the round list's selection. Every yardage cell is tagged before the operation, so
 * ExpectYardsAligned can prove that the yard table was reshaped in step with the name lists.
 */
#include "core/dictionaries/CourseDictionary.h"
#include "core/roundlist/RoundList.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace ll;
using namespace ll::test;

namespace {

// A round with par-4 halves of five strokes each hole, using two halves unless others are given.
CScore Round(const char* course, const char* green, const char* tee,
             std::vector<const char*> halves = {"ＯＵＴコース", "ＩＮコース"}) {
    std::vector<CScoreHalf> hs;
    for (const char* h : halves)
        hs.push_back(MakeHalf(h, Nine(4), Nine(5)));
    CScore r = MakeRound(2024, 6, 1, course, hs);
    r.green = S(green);
    r.tee = S(tee);
    return r;
}

// Two courses built from their rounds (so greens, halves, tees and yardages are those a real
// file holds), one rating on "Ａ", and every yardage cell tagged with the names it belongs to.
struct CFixture {
    CGolfDoc doc;
    CRoundList list;
    // yardage tag of each (course, green, tee, half) before the operation
    std::map<std::tuple<std::string, std::string, std::string, std::string>, int> tags;

    CFixture() {
        doc.Reset(false);
        // Rounds 1 to 3 are on Ａ and use two greens, two tees and the halves ＯＵＴコース, ＩＮコース and 東.
        // Round 2 names ＯＵＴコース twice. Round 0 uses the same names on Ｂ, so a rename must stay
        // within the chosen course.
        doc.rounds = {
            Round("Ｂ", "ベント", "バック"),
            Round("Ａ", "ベント", "レギュラー"),
            Round("Ａ", "コーライ", "レギュラー", {"ＯＵＴコース", "ＯＵＴコース"}),
            Round("Ａ", "ベント", "バック", {"ＩＮコース", "東"}),
            Round("Ｃ", "ベント", "レギュラー"),
        };
        // The dictionary is built in round order, which gives courses Ｂ, Ａ and Ｃ at indices 0, 1
        // and 2.
        for (const CScore& r : doc.rounds)
            UpdateCourseFromRound(doc.courses, r);
        // A third green that no round uses, so every list of "Ａ" has three entries or more.
        Course("Ａ").greens.push_back({S("砲台")});
        // The yard table is resized after the green is added, so it stays as large as the name
        // lists.
        ResizeYardTable(Course("Ａ"));
        CCourseRate rate;
        rate.green = S("ベント");
        rate.halfA = S("ＯＵＴコース");
        rate.halfB = S("ＩＮコース");
        rate.tee = S("バック");
        // A rating in tenths (70.1). This single rating on Ａ is the one the rename and merge tests
        // must carry along.
        rate.rating = 701;
        Course("Ａ").rates.push_back(rate);
        // Each (course, green, tee, half) cell gets a distinct tag 1, 2, 3, … in yards[0], and the
        // map records that tag by names. A cell that moved wrongly or survived its entry then
        // shows the wrong tag.
        int tag = 0;
        for (CCourse& c : doc.courses)
            for (std::size_t g = 0; g < c.greens.size(); ++g)
                for (std::size_t t = 0; t < c.tees.size(); ++t)
                    for (std::size_t h = 0; h < c.halves.size(); ++h) {
                        c.yardTable[g].tees[t].halves[h].yards[0] =
                            static_cast<std::int16_t>(++tag);
                        tags[{c.name, c.greens[g].name, c.tees[t].name, c.halves[h].name}] = tag;
                    }
        list.Fill(doc, 0);
        // Cleared last, so only the operation under test can set the modified flag.
        doc.SetModified(false);
    }

    int CourseIndex(const char* name) const { return FindCourse(doc.courses, S(name)); }
    CCourse& Course(const char* name) {
        // The index is cast without a check, so Course needs a name that exists.
        return doc.courses[static_cast<std::size_t>(CourseIndex(name))];
    }
    CCourseListRef Ref(ECourseList l, const char* course) const { return {l, CourseIndex(course)}; }
    // Position of the name in the referenced list, or -1 when it is absent.
    int IndexOf(CCourseListRef where, const char* name) const {
        auto names = CourseListNames(doc.courses, where);
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == S(name)) return static_cast<int>(i);
        return -1;
    }
    std::vector<std::string> Names(CCourseListRef where) const {
        std::vector<std::string> out;
        for (const auto& n : CourseListNames(doc.courses, where))
            out.push_back(text::Cp932ToUtf8(n));
        return out;
    }
    // One flag per list line in line order; the rename cases compare these with the rounds that
    // changed.
    std::vector<bool> Selected() const {
        std::vector<bool> s;
        for (const auto& l : list.lines)
            s.push_back(l.selected);
        return s;
    }

    // The yardage table is as large as the name lists and every cell still holds the tag of
    // the names it stood under; names renamed on course `in` map through `renamed` (new ->
    // old).
    void ExpectYardsAligned(const std::map<std::string, std::string>& renamed = {},
                            const char* in = "") const {
        for (const CCourse& c : doc.courses) {
            // Maps a current name back to the one it had before the operation, but only on course
            // `in`; every other course must match its tags unchanged.
            auto old = [&](const std::string& n) {
                auto it = renamed.find(n);
                return it == renamed.end() || c.name != S(in) ? n : it->second;
            };
            // An ASSERT stops the check on a size mismatch before any cell is indexed out of
            // range.
            ASSERT_EQ(c.yardTable.size(), c.greens.size()) << text::Cp932ToUtf8(c.name);
            for (std::size_t g = 0; g < c.greens.size(); ++g) {
                ASSERT_EQ(c.yardTable[g].tees.size(), c.tees.size());
                for (std::size_t t = 0; t < c.tees.size(); ++t) {
                    ASSERT_EQ(c.yardTable[g].tees[t].halves.size(), c.halves.size());
                    for (std::size_t h = 0; h < c.halves.size(); ++h) {
                        auto it = tags.find({old(c.name), old(c.greens[g].name),
                                             old(c.tees[t].name), old(c.halves[h].name)});
                        // A cell with no tag belongs to an entry added by the operation and must
                        // hold -1, the value a new cell gets.
                        const int want = it == tags.end() ? -1 : it->second;
                        EXPECT_EQ(c.yardTable[g].tees[t].halves[h].yards[0], want)
                            << text::Cp932ToUtf8(c.greens[g].name) << "/"
                            << text::Cp932ToUtf8(c.tees[t].name) << "/"
                            << text::Cp932ToUtf8(c.halves[h].name);
                    }
                }
            }
        }
    }
};

} // namespace

// ---- rename into the rounds -----------------------------------------------------------------

struct CRenameCase {
    const char* label;
    ECourseList list;
    const char* course; // the selected course
    const char* oldName;
    const char* newName;
    int rounds;                 // rounds changed
    std::vector<bool> selected; // list lines afterwards
    // each round's course/green/tee/half names afterwards
    std::vector<std::vector<const char*>> after;
};

class CourseDictionaryRename : public ::testing::TestWithParam<CRenameCase> {};

TEST_P(CourseDictionaryRename, RenamesTheEntryAndEveryRoundThatUsesIt) {
    const CRenameCase& c = GetParam();
    CFixture f;
    const CCourseListRef where = f.Ref(c.list, c.course);
    // op.index is the old name's position; Check must report Ok before Apply is trusted with the
    // edit.
    CRenameCourseEntry op{where, f.IndexOf(where, c.oldName), S(c.newName)};
    ASSERT_EQ(op.Check(f.doc), ECourseEditStatus::Ok);
    // The dictionary before the edit; the expected result is this copy with only the renamed name
    // and the matching rating fields changed.
    const auto before = f.doc.courses;
    auto result = op.Apply(f.doc, f.list);

    EXPECT_EQ(result.rounds, c.rounds);
    EXPECT_EQ(result.index, op.index) << "no merge: the entry keeps its place";
    // The lines of exactly the rounds that were rewritten end up selected.
    EXPECT_EQ(f.Selected(), c.selected);
    EXPECT_TRUE(f.doc.IsModified());
    // Only as many rounds as `after` lists are compared.
    for (std::size_t i = 0; i < c.after.size(); ++i) {
        const CScore& r = f.doc.rounds[i];
        std::vector<std::string> got = {text::Cp932ToUtf8(r.course), text::Cp932ToUtf8(r.green),
                                        text::Cp932ToUtf8(r.tee)};
        for (const auto& h : r.halves)
            got.push_back(text::Cp932ToUtf8(h.name));
        EXPECT_EQ(got, std::vector<std::string>(c.after[i].begin(), c.after[i].end()))
            << "round " << i;
    }
    // Only the name changed in the dictionary, and the ratings that name the entry follow it.
    EXPECT_EQ(f.Names(where)[static_cast<std::size_t>(op.index)], c.newName);
    auto expected = before;
    // Picks the name field that the list kind refers to in the copy; the last arm covers the tee
    // list.
    auto& e = c.list == ECourseList::Course  ? expected[static_cast<std::size_t>(op.index)].name
              : c.list == ECourseList::Green ? expected[static_cast<std::size_t>(where.course)]
                                                   .greens[static_cast<std::size_t>(op.index)]
                                                   .name
              : c.list == ECourseList::Half ? expected[static_cast<std::size_t>(where.course)]
                                                  .halves[static_cast<std::size_t>(op.index)]
                                                  .name
                                            : expected[static_cast<std::size_t>(where.course)]
                                                  .tees[static_cast<std::size_t>(op.index)]
                                                  .name;
    e = S(c.newName);
    // A course rename leaves the ratings alone. Any other rename replaces the old name in each
    // rating field of its own kind, and a half rename checks both half fields.
    if (c.list != ECourseList::Course) {
        for (CCourseRate& r : expected[static_cast<std::size_t>(where.course)].rates) {
            std::string* fields[] = {&r.green, &r.halfA, &r.halfB, &r.tee};
            const bool carries[] = {c.list == ECourseList::Green, c.list == ECourseList::Half,
                                    c.list == ECourseList::Half, c.list == ECourseList::Tee};
            for (int k = 0; k < 4; ++k)
                if (carries[k] && *fields[k] == S(c.oldName)) *fields[k] = S(c.newName);
        }
    }
    // Comparing whole dictionaries also shows that the yard table and every other entry are
    // unchanged.
    EXPECT_EQ(f.doc.courses, expected);
}

// Worked counts: the course rename rewrites rounds 1 to 3 (3 rounds). The green rename on Ａ
// rewrites rounds 1 and 3 but not round 0 on Ｂ (2). Round 2 uses ＯＵＴコース twice yet counts once (2).
// The green on Ｂ that no round uses is still renamed, with 0 rounds.
INSTANTIATE_TEST_SUITE_P(
    Cases, CourseDictionaryRename,
    ::testing::Values(CRenameCase{"course",
                                  ECourseList::Course,
                                  "Ａ",
                                  "Ａ",
                                  "Ｚ",
                                  3,
                                  {false, true, true, true, false},
                                  {{"Ｂ", "ベント", "バック", "ＯＵＴコース", "ＩＮコース"},
                                   {"Ｚ", "ベント", "レギュラー", "ＯＵＴコース", "ＩＮコース"},
                                   {"Ｚ", "コーライ", "レギュラー", "ＯＵＴコース", "ＯＵＴコース"},
                                   {"Ｚ", "ベント", "バック", "ＩＮコース", "東"},
                                   {"Ｃ", "ベント", "レギュラー", "ＯＵＴコース", "ＩＮコース"}}},
                      CRenameCase{"green only on the selected course",
                                  ECourseList::Green,
                                  "Ａ",
                                  "ベント",
                                  "ベント２",
                                  2,
                                  {false, true, false, true, false},
                                  {{"Ｂ", "ベント", "バック", "ＯＵＴコース", "ＩＮコース"},
                                   {"Ａ", "ベント２", "レギュラー", "ＯＵＴコース", "ＩＮコース"},
                                   {"Ａ", "コーライ", "レギュラー", "ＯＵＴコース", "ＯＵＴコース"},
                                   {"Ａ", "ベント２", "バック", "ＩＮコース", "東"}}},
                      CRenameCase{"half used twice in a round counts once",
                                  ECourseList::Half,
                                  "Ａ",
                                  "ＯＵＴコース",
                                  "西",
                                  2,
                                  {false, true, true, false, false},
                                  {{"Ｂ", "ベント", "バック", "ＯＵＴコース", "ＩＮコース"},
                                   {"Ａ", "ベント", "レギュラー", "西", "ＩＮコース"},
                                   {"Ａ", "コーライ", "レギュラー", "西", "西"},
                                   {"Ａ", "ベント", "バック", "ＩＮコース", "東"}}},
                      CRenameCase{"tee",
                                  ECourseList::Tee,
                                  "Ａ",
                                  "レギュラー",
                                  "白",
                                  2,
                                  {false, true, true, false, false},
                                  {{"Ｂ", "ベント", "バック", "ＯＵＴコース", "ＩＮコース"},
                                   {"Ａ", "ベント", "白", "ＯＵＴコース", "ＩＮコース"},
                                   {"Ａ", "コーライ", "白", "ＯＵＴコース", "ＯＵＴコース"},
                                   {"Ａ", "ベント", "バック", "ＩＮコース", "東"},
                                   {"Ｃ", "ベント", "レギュラー", "ＯＵＴコース", "ＩＮコース"}}},
                      CRenameCase{"green no round uses: renamed, nothing found",
                                  ECourseList::Green,
                                  "Ｂ",
                                  "コーライ",
                                  "高麗",
                                  0,
                                  {false, false, false, false, false},
                                  {{"Ｂ", "ベント", "バック", "ＯＵＴコース", "ＩＮコース"}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(CourseDictionaryRenameChecks, EmptySameNameAndMissingEntryChangeNothing) {
    CFixture f;
    const CCourseListRef greens = f.Ref(ECourseList::Green, "Ａ");
    const int bent = f.IndexOf(greens, "ベント");
    // Index 99 within a real list gives NoEntry, while course index 99 has no tee list at all and
    // gives NoList.
    struct {
        CRenameCourseEntry op;
        ECourseEditStatus want;
    } cases[] = {
        {{greens, bent, ""}, ECourseEditStatus::EmptyName},
        {{greens, bent, " \x81\x40\t"}, ECourseEditStatus::BlankName},
        {{greens, bent, S("ベント")}, ECourseEditStatus::SameName},
        {{greens, 99, S("新")}, ECourseEditStatus::NoEntry},
        {{{ECourseList::Tee, 99}, 0, S("新")}, ECourseEditStatus::NoList},
    };
    const auto before = f.doc.courses;
    const auto rounds = f.doc.rounds;
    // Apply runs even after a failed Check, to show that Apply itself refuses: courses, rounds and
    // the modified flag stay as they were.
    for (const auto& c : cases) {
        EXPECT_EQ(c.op.Check(f.doc), c.want);
        c.op.Apply(f.doc, f.list);
    }
    EXPECT_EQ(f.doc.courses, before);
    EXPECT_EQ(f.doc.rounds.size(), rounds.size());
    EXPECT_EQ(f.doc.rounds[1].green, rounds[1].green);
    EXPECT_FALSE(f.doc.IsModified());
}

TEST(CourseDictionaryMerge, CourseRenamedToAnExistingNameReplacesThatEntry) {
    CFixture f;
    const CCourse a = f.Course("Ａ");
    const int ia = f.CourseIndex("Ａ"); // "Ｂ" stands before "Ａ"
    ASSERT_LT(f.CourseIndex("Ｂ"), ia);
    // Renaming Ａ to Ｂ merges: Ａ's whole entry, under the name Ｂ, ends at index 0 and the old Ｂ is
    // gone. Rounds 1 to 3 change (3), and round 0 already read Ｂ, so rounds 0 to 3 all read Ｂ.
    CRenameCourseEntry op{{ECourseList::Course}, ia, S("Ｂ")};
    ASSERT_EQ(op.Check(f.doc), ECourseEditStatus::Ok);
    auto result = op.Apply(f.doc, f.list);

    EXPECT_EQ(f.Names({ECourseList::Course}), (std::vector<std::string>{"Ｂ", "Ｃ"}));
    EXPECT_EQ(result.index, 0);
    EXPECT_EQ(result.rounds, 3);
    CCourse want = a;
    want.name = S("Ｂ");
    EXPECT_EQ(f.doc.courses[0], want) << "Ａ's greens, halves, tees, yardages and rating kept";
    for (int i : {0, 1, 2, 3})
        EXPECT_EQ(f.doc.rounds[static_cast<std::size_t>(i)].course, S("Ｂ"));
}

TEST(CourseDictionaryMerge, GreenRenamedToAnExistingGreenDropsThatGreensYardages) {
    CFixture f;
    const CCourseListRef greens = f.Ref(ECourseList::Green, "Ａ");
    // コーライ merges into ベント: the list becomes ベント, 砲台 with the survivor at index 0, and only round
    // 2 used コーライ (1 round).
    CRenameCourseEntry op{greens, f.IndexOf(greens, "コーライ"), S("ベント")};
    auto result = op.Apply(f.doc, f.list);
    EXPECT_EQ(f.Names(greens), (std::vector<std::string>{"ベント", "砲台"}));
    EXPECT_EQ(result.index, 0);
    EXPECT_EQ(result.rounds, 1);
    // The renamed green carries the former "コーライ" yardages; course "Ｂ" is untouched.
    f.ExpectYardsAligned({{S("ベント"), S("コーライ")}}, "Ａ");
}

// ---- add, delete, move, sort ----------------------------------------------------------------

TEST(CourseDictionaryAdd, AppendsRefusesDuplicatesAndSizesTheYardTable) {
    CFixture f;
    const CCourseListRef tees = f.Ref(ECourseList::Tee, "Ａ");
    // Duplicates are compared on the exact text, so " レギュラー" with a leading space is accepted,
    // while a name of blank characters only is refused.
    EXPECT_EQ((CAddCourseEntry{tees, S("バック")}.Check(f.doc)), ECourseEditStatus::AlreadyExists);
    EXPECT_EQ((CAddCourseEntry{tees, ""}.Check(f.doc)), ECourseEditStatus::EmptyName);
    EXPECT_EQ((CAddCourseEntry{tees, S("　")}.Check(f.doc)), ECourseEditStatus::BlankName);
    EXPECT_EQ((CAddCourseEntry{tees, S(" レギュラー")}.Check(f.doc)), ECourseEditStatus::Ok);
    EXPECT_EQ((CAddCourseEntry{{ECourseList::Course}, S("Ｃ")}.Check(f.doc)),
              ECourseEditStatus::AlreadyExists);
    EXPECT_FALSE(f.doc.IsModified());

    CAddCourseEntry add{tees, S("ゴールド")};
    ASSERT_EQ(add.Check(f.doc), ECourseEditStatus::Ok);
    // Apply appends the name and returns its index, the last one. The new tee's yard cells hold
    // -1, which ExpectYardsAligned checks.
    const int at = add.Apply(f.doc);
    EXPECT_EQ(f.Names(tees).back(), "ゴールド");
    EXPECT_EQ(at, static_cast<int>(f.Names(tees).size()) - 1);
    EXPECT_TRUE(f.doc.IsModified());
    f.ExpectYardsAligned();

    // A new course goes after Ｂ, Ａ and Ｃ, at index 3.
    const int course = CAddCourseEntry{{ECourseList::Course}, S("Ｄ")}.Apply(f.doc);
    EXPECT_EQ(f.doc.courses.back().name, S("Ｄ"));
    EXPECT_EQ(course, 3);
}

TEST(CourseDictionaryDelete, RemovesTheEntryWithItsYardagesAndLeavesRounds) {
    // For the green, tee and half lists, deleting entry 0 of Ａ drops its yard rows and leaves the
    // rounds that name it unchanged.
    for (ECourseList l : {ECourseList::Green, ECourseList::Tee, ECourseList::Half}) {
        CFixture f;
        const CCourseListRef where = f.Ref(l, "Ａ");
        auto names = f.Names(where);
        const auto rounds = f.doc.rounds;
        CDeleteCourseEntry{where, 0}.Apply(f.doc);
        names.erase(names.begin());
        EXPECT_EQ(f.Names(where), names);
        f.ExpectYardsAligned();
        EXPECT_EQ(f.doc.rounds[1].course, rounds[1].course);
        EXPECT_EQ(f.doc.rounds[1].green, rounds[1].green);
        EXPECT_TRUE(f.doc.IsModified());
    }
    CFixture f;
    CDeleteCourseEntry{{ECourseList::Course}, f.CourseIndex("Ａ")}.Apply(f.doc);
    EXPECT_EQ(f.Names({ECourseList::Course}), (std::vector<std::string>{"Ｂ", "Ｃ"}));
    // Deleting a course leaves its rounds too, so round 1 still names Ａ.
    EXPECT_EQ(f.doc.rounds[1].course, S("Ａ"));
}

struct CMoveCase {
    int index;
    dict::EMove move;
    int to;
};

TEST(CourseDictionaryMove, MovesCarryYardagesAndStopAtTheEnds) {
    // Worked moves: 2 Top goes to 0, 2 Up to 1, and 1 Down to 2. At the top end, Top or Up on 0
    // stays at 0. An index of -1 or 5 lies outside every list of Ａ and comes back unchanged.
    const CMoveCase cases[] = {
        {2, dict::EMove::Top, 0}, {2, dict::EMove::Up, 1}, {1, dict::EMove::Down, 2},
        {0, dict::EMove::Top, 0}, {0, dict::EMove::Up, 0}, {-1, dict::EMove::Down, -1},
        {5, dict::EMove::Up, 5},
    };
    for (ECourseList l :
         {ECourseList::Course, ECourseList::Green, ECourseList::Tee, ECourseList::Half}) {
        for (const CMoveCase& c : cases) {
            CFixture f;
            const CCourseListRef where = f.Ref(l, "Ａ");
            auto names = f.Names(where);
            const int last = static_cast<int>(names.size()) - 1;
            // Moving the last entry down stays too.
            for (auto [index, move, to] :
                 {std::tuple{c.index, c.move, c.to}, std::tuple{last, dict::EMove::Down, last}}) {
                // A fresh fixture for each move, so every move starts from the same lists; f only
                // supplies the names and the last index.
                CFixture g;
                auto n = g.Names(where);
                const int got = CMoveCourseEntry{where, index, move}.Apply(g.doc);
                EXPECT_EQ(got, to);
                // The expected list is the old one with the entry taken out and reinserted at its
                // new index.
                if (index != to) {
                    auto moved = n[static_cast<std::size_t>(index)];
                    n.erase(n.begin() + index);
                    n.insert(n.begin() + to, moved);
                }
                EXPECT_EQ(g.Names(where), n) << static_cast<int>(l) << " " << index;
                // Only a move that changes the index marks the document modified.
                EXPECT_EQ(g.doc.IsModified(), index != to);
                g.ExpectYardsAligned();
            }
        }
    }
}

TEST(CourseDictionarySort, SortsByteWiseAndYardagesFollow) {
    for (ECourseList l :
         {ECourseList::Green, ECourseList::Tee, ECourseList::Half, ECourseList::Course}) {
        CFixture f;
        const CCourseListRef where = f.Ref(l, "Ａ");
        // Sorting reorders the yard table the same way, so every tag stays under its names.
        CSortCourseList{where}.Apply(f.doc);
        const auto names = CourseListNames(f.doc.courses, where);
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const auto& a, const auto& b) {
            return dict::NameLess(a, b);
        })) << static_cast<int>(l);
        EXPECT_TRUE(f.doc.IsModified());
        f.ExpectYardsAligned();
    }
    // Byte-wise on CP932: "コーライ" (0x83 0x52...) comes before "ベント" (0x83 0x78...), and
    // half-width "ﾊﾞｯｸ" (0xCA...) after both but before the kanji "西" (0x90 0xBC) is not:
    // CP932 lead bytes 0x81-0x9F sort before the half-width katakana 0xA1-0xDF.
    CFixture f;
    const CCourseListRef tees = f.Ref(ECourseList::Tee, "Ａ");
    for (const char* n : {"ﾊﾞｯｸ", "西"})
        CAddCourseEntry{tees, S(n)}.Apply(f.doc);
    // The two added tees sit at the end before the sort, so the sort must place them by byte order
    // among the existing four.
    CSortCourseList{tees}.Apply(f.doc);
    EXPECT_EQ(f.Names(tees), (std::vector<std::string>{"バック", "フロント", "レギュラー",
                                                       "レディース", "西", "ﾊﾞｯｸ"}));
}

// ---- ratings --------------------------------------------------------------------------------

CCourseRate Rate(const char* g, const char* a, const char* b, const char* t, int rating) {
    CCourseRate r;
    r.green = S(g);
    r.halfA = S(a);
    r.halfB = S(b);
    r.tee = S(t);
    r.rating = rating;
    return r;
}

TEST(CourseDictionaryRates, AddRefusesTheSameCombinationInEitherHalfOrder) {
    CFixture f;
    const int a = f.CourseIndex("Ａ");
    struct {
        CCourseRate rate;
        ECourseEditStatus want;
    } cases[] = {
        {Rate("ベント", "ＩＮコース", "ＯＵＴコース", "バック", 705),
         ECourseEditStatus::AlreadyExists},
        {Rate("ベント", "ＯＵＴコース", "ＩＮコース", "バック", 690),
         ECourseEditStatus::AlreadyExists},
        {Rate("ベント", "ＯＵＴコース", "ＩＮコース", "レギュラー", 690), ECourseEditStatus::Ok},
        {Rate("コーライ", "ＯＵＴコース", "ＩＮコース", "バック", 690), ECourseEditStatus::Ok},
    };
    // The first case is the fixture's 701 rating with the halves swapped and a different value,
    // yet it is a duplicate. The key is the green, the tee and the unordered pair of halves; the
    // rating value plays no part.
    for (const auto& c : cases)
        EXPECT_EQ((CAddCourseRate{a, c.rate}.Check(f.doc)), c.want);
    // Apply on a duplicate returns -1 and leaves the list and the flag untouched; a new
    // combination is appended at index 1.
    EXPECT_EQ((CAddCourseRate{a, cases[0].rate}.Apply(f.doc)), -1);
    EXPECT_EQ(f.Course("Ａ").rates.size(), 1u);
    EXPECT_FALSE(f.doc.IsModified());
    EXPECT_EQ((CAddCourseRate{a, cases[2].rate}.Apply(f.doc)), 1);
    EXPECT_EQ(f.Course("Ａ").rates[1], cases[2].rate);
    EXPECT_TRUE(f.doc.IsModified());
    // Modify overwrites without the duplicate test.
    CModifyCourseRate{a, 1, cases[1].rate}.Apply(f.doc);
    EXPECT_EQ(f.Course("Ａ").rates[1], cases[1].rate);
}

TEST(CourseDictionaryRates, SortMoveAndDelete) {
    CFixture f;
    const int a = f.CourseIndex("Ａ");
    auto& rates = f.Course("Ａ").rates;
    rates = {Rate("ベント", "ＯＵＴ", "ＩＮ", "バック", 720),
             Rate("ベント", "ＯＵＴ", "ＩＮ", "バック", 700),
             Rate("コーライ", "ＯＵＴ", "ＩＮ", "バック", 690),
             Rate("ベント", "ＩＮ", "ＯＵＴ", "バック", 710),
             Rate("ベント", "ＯＵＴ", "ＩＮ", "バ", 730)};
    CSortCourseRates{a}.Apply(f.doc);
    std::vector<int> got;
    for (const auto& r : f.Course("Ａ").rates)
        got.push_back(r.rating);
    // Traced: コーライ comes first (690). Among the ベント ratings, a first half of ＩＮ comes before ＯＵＴ
    // (710), then tee バ before バック (730). The two entries with identical names end 700, then 720.
    EXPECT_EQ(got, (std::vector<int>{690, 710, 730, 700, 720}));

    // From 690, 710, 730, 700, 720: 720 goes to the top, the last entry cannot go down, and index
    // 0 moves down to 1, giving 690, 720, 710, 730, 700. Deleting index 0 then leaves the four
    // that are expected.
    EXPECT_EQ((CMoveCourseRate{a, 4, dict::EMove::Top}.Apply(f.doc)), 0);
    EXPECT_EQ((CMoveCourseRate{a, 4, dict::EMove::Down}.Apply(f.doc)), 4);
    EXPECT_EQ((CMoveCourseRate{a, 0, dict::EMove::Down}.Apply(f.doc)), 1);
    CDeleteCourseRate{a, 0}.Apply(f.doc);
    got.clear();
    for (const auto& r : f.Course("Ａ").rates)
        got.push_back(r.rating);
    EXPECT_EQ(got, (std::vector<int>{720, 710, 730, 700}));
    // Index 9 is past the four remaining ratings.
    EXPECT_EQ((CDeleteCourseRate{a, 9}.Check(f.doc)), ECourseEditStatus::NoEntry);
}

TEST(CourseDictionaryRates, RatingTextReadsTenthsTruncatedAndShowsOneDecimal) {
    const struct {
        const char* text;
        std::optional<int> tenths;
    } cases[] = {
        {"70.25", 702}, {"70.1", 701}, {"70.19", 701}, {"72", 720}, {" 72.0 ", 720},
        {".5", 5},      {"0", 0},      {"", {}},       {"  ", {}},  {"abc", {}},
        {"7a", {}},     {"1.2.3", {}}, {"-1", {}},     {".", {}},   {"99999", {}},
    };
    // Text is cut, not rounded, to tenths (70.19 reads 701), and surrounding spaces are trimmed.
    // Empty or blank text, letters, two dots, a lone dot, a minus sign and 99999 give no value.
    for (const auto& c : cases)
        EXPECT_EQ(ParseCourseRating(c.text), c.tenths) << c.text;
    EXPECT_EQ(FormatCourseRating(702), "70.2");
    EXPECT_EQ(FormatCourseRating(5), "0.5");
    // -1 formats as empty text.
    EXPECT_EQ(FormatCourseRating(-1), "");
}

TEST(CourseDictionaryRates, RenamedGreenHalfAndTeeTakeTheirRatingsAlong) {
    CFixture f;
    const int a = f.CourseIndex("Ａ");
    auto& rates = f.Course("Ａ").rates; // 701: ベント, ＯＵＴコース, ＩＮコース, バック
    rates.push_back(Rate("コーライ", "ＩＮコース", "ＯＵＴコース", "バック", 690));
    rates.push_back(Rate("コーライ", "ＯＵＴコース", "ＯＵＴコース", "レギュラー", 695));
    // A merge: "コーライ" takes the name "ベント". Its rating for the same combination (the
    // halves in the other order) replaces the merged-away green's; the other one comes along.
    CRenameCourseEntry{f.Ref(ECourseList::Green, "Ａ"),
                       f.IndexOf(f.Ref(ECourseList::Green, "Ａ"), "コーライ"), S("ベント")}
        .Apply(f.doc, f.list);
    // Two ratings remain: 690 now stands under ベント in place of 701, and 695 moved across with its
    // green.
    ASSERT_EQ(f.Course("Ａ").rates.size(), 2u);
    const CCourse& c = f.Course("Ａ");
    EXPECT_EQ(
        c.rates[FindCourseRate(c, S("ベント"), S("ＯＵＴコース"), S("ＩＮコース"), S("バック"))]
            .rating,
        690);
    EXPECT_GE(FindCourseRate(c, S("ベント"), S("ＯＵＴコース"), S("ＯＵＴコース"), S("レギュラー")),
              0);
    // A half named twice in one rating, then the tee: the rounds' look-ups find them.
    CRenameCourseEntry{f.Ref(ECourseList::Half, "Ａ"),
                       f.IndexOf(f.Ref(ECourseList::Half, "Ａ"), "ＯＵＴコース"), S("前")}
        .Apply(f.doc, f.list);
    CRenameCourseEntry{f.Ref(ECourseList::Tee, "Ａ"),
                       f.IndexOf(f.Ref(ECourseList::Tee, "Ａ"), "レギュラー"), S("白")}
        .Apply(f.doc, f.list);
    // Both half fields of the 695 rating took the new half name, and its tee followed the tee
    // rename.
    EXPECT_EQ(f.Course("Ａ").rates[1], Rate("ベント", "前", "前", "白", 695));
    // Round 2 was on コーライ/レギュラー with both halves ＯＵＴコース; after the merge and the renames it reads
    // ベント/白 with both halves 前. The look-up must therefore find 695 through the renamed names.
    CScore r = f.doc.rounds[2]; // Ａ, now ベント/白 with both halves "前"
    r.jgaHalfA = 0;
    r.jgaHalfB = 1;
    r.ComputeJgaCourseRating(f.doc.courses);
    EXPECT_EQ(r.jgaCourseRating, 695);
    // Another course's ratings and a rename of the course itself are left alone.
    EXPECT_EQ(a, f.CourseIndex("Ａ"));
    EXPECT_TRUE(f.Course("Ｂ").rates.empty());
}

TEST(CourseDictionaryRates, EntryDialogReadsTheRatingWithinItsRange) {
    const struct {
        const char* text;
        ECourseRateField want;
        int tenths;
    } cases[] = {
        {"", ECourseRateField::Rating, -1},
        {"abc", ECourseRateField::Rating, -1},
        {"1.2.3", ECourseRateField::Rating, -1},
        {"-", ECourseRateField::Rating, -1},
        {"-1", ECourseRateField::RatingRange, -1},
        {"999.9", ECourseRateField::RatingRange, -1},
        {"49.9", ECourseRateField::RatingRange, -1},
        {"90.1", ECourseRateField::RatingRange, -1},
        {"99999999", ECourseRateField::RatingRange, -1},
        {"-0.1", ECourseRateField::RatingRange, -1},
        {"50", ECourseRateField::None, 500},
        {" 72.45 ", ECourseRateField::None, 724},
        {"90.09", ECourseRateField::None, 900},
        {"+70", ECourseRateField::None, 700},
    };
    for (const auto& c : cases) {
        // Each case starts from a rating of 123, so the -1 written on failure is visible.
        CCourseRate rate = Rate("G", "A", "B", "T", 123);
        // Traced: text that does not parse gives Rating, and a parsed value outside 50.0 to 90.0
        // gives RatingRange. 90.09 truncates to 900 and passes, 90.1 is 901 and fails, and a
        // leading plus sign is accepted.
        EXPECT_EQ(ReadCourseRateEntry(rate, c.text), c.want) << c.text;
        EXPECT_EQ(rate.rating, c.tenths) << c.text;
    }
    // The names come first, whatever the rating.
    CCourseRate noTee = Rate("G", "A", "B", "", -1);
    EXPECT_EQ(ReadCourseRateEntry(noTee, "999"), ECourseRateField::Tee);
    EXPECT_EQ(CourseRateFieldMessage(ECourseRateField::RatingRange),
              "コースレートは 50.0 から 90.0 の間で入力して下さい。");
}

TEST(CourseDictionaryRates, EntryFieldsAreCheckedInOrder) {
    const struct {
        CCourseRate rate;
        ECourseRateField want;
        const char* message;
    } cases[] = {
        {Rate("", "", "", "", -1), ECourseRateField::Green, "グリーンを入力して下さい。"},
        {Rate("G", "", "B", "T", 1), ECourseRateField::HalfA, "前半コースを入力して下さい。"},
        {Rate("G", "A", "", "", 1), ECourseRateField::HalfB, "後半コースを入力して下さい。"},
        {Rate("G", "A", "B", "", 1), ECourseRateField::Tee, "ティーグラウンドを入力して下さい。"},
        {Rate("G", "A", "B", "T", -1), ECourseRateField::Rating, "コースレートを入力して下さい。"},
        {Rate("G", "A", "B", "T", 0), ECourseRateField::None, ""},
    };
    for (const auto& c : cases) {
        // The fields are checked in order green, first half, second half, tee, rating, and only
        // for presence: -1 counts as missing, while 0 passes here although ReadCourseRateEntry
        // would refuse it.
        EXPECT_EQ(CheckCourseRateFields(c.rate), c.want);
        EXPECT_EQ(CourseRateFieldMessage(c.want), c.message);
    }
}

// ---- rebuild and texts ----------------------------------------------------------------------

TEST(CourseDictionaryRebuild, BuildsTheDictionaryAgainFromTheRoundsInArrayOrder) {
    CFixture f;
    // The dictionary is spoiled first, with Ａ deleted and an unused course added, so the rebuild
    // can be seen to drop entries and restore others.
    CDeleteCourseEntry{{ECourseList::Course}, f.CourseIndex("Ａ")}.Apply(f.doc);
    CAddCourseEntry{{ECourseList::Course}, S("どこにもない")}.Apply(f.doc);
    f.doc.SetModified(false);
    RebuildCourseDictionary(f.doc);
    // The rebuilt order is the order in which rounds first use each course, and the result equals
    // a fresh build from the rounds, so the unused course is gone.
    EXPECT_EQ(f.Names({ECourseList::Course}), (std::vector<std::string>{"Ｂ", "Ａ", "Ｃ"}));
    CourseList fresh;
    for (const auto& r : f.doc.rounds)
        UpdateCourseFromRound(fresh, r);
    EXPECT_EQ(f.doc.courses, fresh);
    EXPECT_TRUE(f.doc.IsModified());
}

TEST(CourseDictionaryTexts, KindNameTakesThePlaceOfCourse) {
    const auto tee = CourseListTexts(ECourseList::Tee);
    EXPECT_EQ(tee.ModifyNoSelection(), "修正したいティーグラウンドを選択して下さい。");
    EXPECT_EQ(CourseListTexts(ECourseList::Green).AddCaption(), "グリーンの追加");
    EXPECT_EQ(CourseListTexts(ECourseList::Half).ConfirmRename("東", "西"),
              "'東' を '西' に置き換えますか？\n(スコアデータのハーフも置換されます)");
    EXPECT_EQ(CourseListTexts(ECourseList::Course).ModifyPrompt(),
              "修正したいコースを入力して下さい。");
    // The count and the name are formatted into fixed messages that do not depend on any list
    // kind.
    EXPECT_EQ(dict::CListTexts::Replaced(3), "3 件のデータを置換しました。");
    EXPECT_EQ(dict::CListTexts::NotFound("Ａ"), "データが見つかりませんでした : 'Ａ'");
}
