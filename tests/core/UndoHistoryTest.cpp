// The undo history: every kind of change undone and redone restores the saved bytes exactly,
// a random run of changes and undos ends where it started, renames keep indices rather than
// rounds, and the history's limits and clean point.
#include "core/datafile/DataFile.h"
#include "core/dictionaries/ClubDictionary.h"
#include "core/dictionaries/CourseDictionary.h"
#include "core/dictionaries/MemberDictionary.h"
#include "core/handicap/FGolfMember.h"
#include "core/handicap/JgaUser.h"
#include "core/history/DocEdit.h"
#include "core/import/Import.h"
#include "core/roundlist/ColumnTable.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace ll;
using namespace ll::test;

namespace {

// Builds a round with two halves and three companion slots, where slot 1 is the same for every
// round. The comment holds the date as digits, for example 2021-6-1 gives "20210601".
CScore Round(int y, int m, int d, const char* course, const char* front, const char* back,
             const char* group, const char* name, const char* driver) {
    CScore r = MakeRound(
        y, m, d, course,
        {MakeHalf(front, Nine(4), Nine(5), Nine(2)), MakeHalf(back, Nine(4), Nine(6), Nine(2))});
    r.matches.resize(3);
    r.matches[0].group = S(group);
    r.matches[0].name = S(name);
    r.matches[1].group = S("会社");
    r.matches[1].name = S("佐藤");
    r.clubDriver = S(driver);
    r.ball = S("ボールA");
    r.comment = std::to_string(y * 10000 + m * 100 + d);
    return r;
}

// Ten rounds on three courses, with companions, clubs, a rating and user data; the list is
// sorted newest first with a few lines unchecked, as a user would have it.
struct CFixture {
    CGolfDoc doc;
    CRoundList list;
    CFixture() {
        // Two rounds fall on 2021-6-1, which tests how rounds on the same date are ordered.
        const CScore rounds[] = {
            Round(2020, 4, 1, "青葉CC", "東", "西", "友人", "田中", "D1"),
            Round(2020, 5, 3, "緑丘GC", "OUT", "IN", "友人", "鈴木", "D1"),
            Round(2021, 6, 1, "青葉CC", "西", "南", "友人", "田中", "D2"),
            Round(2021, 6, 1, "海浜CC", "A", "B", "会社", "山田", "D2"),
            Round(2022, 7, 9, "緑丘GC", "OUT", "IN", "友人", "田中", "D1"),
            Round(2022, 8, 2, "青葉CC", "東", "南", "(非登録)", "客", "D3"),
            Round(2023, 1, 5, "海浜CC", "B", "A", "友人", "鈴木", "D2"),
            Round(2023, 3, 3, "青葉CC", "東", "西", "会社", "山田", "D1"),
            Round(2024, 2, 2, "緑丘GC", "IN", "OUT", "友人", "田中", "D3"),
            Round(2024, 5, 5, "青葉CC", "南", "東", "友人", "鈴木", "D2"),
        };
        for (const CScore& r : rounds) {
            doc.InsertRoundByDate(r);
            doc.AddRoundToDictionaries(r);
        }
        CCourseRate rate;
        rate.green = S("ベント");
        rate.halfA = S("東");
        rate.halfB = S("西");
        rate.tee = S("レギュラー");
        rate.rating = 712;
        // Added to the first course after the dictionaries are built from the rounds, so this
        // rating is not taken from any round.
        doc.courses[0].rates.push_back(rate);
        // Entered by hand: the rebuilds drop them.
        doc.members[0].names.push_back(S("手入力の人"));
        doc.clubs.lists[3].push_back(S("手入力"));
        doc.jga.playerName = S("山本");
        doc.jga.hdcp = 154;
        doc.fgolf.nickname = "yama";
        doc.fgolf.lastHdcp = 180;
        doc.fgolf.prevHdcp = 180;
        // Computed after all rounds are in, so the saved bytes already hold the values a later
        // recomputation would produce.
        for (CScore& r : doc.rounds)
            r.ComputeFgolfValues(doc.fgolf.sex);
        list.Fill(doc, 0);
        list.SortByKind(doc, kColDate, false, 1);
        list.lines[2].checked = false;
        list.lines[7].checked = false;
    }
    CDocTarget Target() { return {doc, list}; }
    // The bytes a save writes: the lines' checks go into the rounds first.
    std::string Saved() const {
        CGolfDoc copy = doc;
        list.CopyChecksToRounds(copy);
        return StoreDocument(copy);
    }
    // Line order and checks (the selection is not part of the document).
    std::vector<std::pair<int, bool>> Lines() const {
        std::vector<std::pair<int, bool>> out;
        for (const CListLine& l : list.lines)
            out.emplace_back(l.round, l.checked);
        return out;
    }
    int CourseIndex(const char* name) const { return FindCourse(doc.courses, S(name)); }
};

using Change = std::function<void(CFixture&, CDocEdit&)>;

struct CCase {
    const char* name;
    Change change;
};

void PrintTo(const CCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<int> SelectedRounds(const CRoundList& list) {
    std::vector<int> out;
    for (const CListLine& l : list.lines)
        if (l.selected) out.push_back(l.round);
    return out;
}

void RenameCourseEntry(CFixture& f, CDocEdit& e, ECourseList which, const char* course,
                       const char* from, const char* to) {
    // Finds the position of from in the chosen list of the named course. If from is missing, the
    // index equals the list's size.
    const CCourseListRef where{which, f.CourseIndex(course)};
    const auto names = CourseListNames(f.doc.courses, where);
    const int index =
        static_cast<int>(std::find(names.begin(), names.end(), S(from)) - names.begin());
    // Maps each list kind to the round field that holds its names, in the order Course, Green,
    // Half, Tee. Indexing relies on ECourseList having that order.
    static const std::uint32_t kField[] = {
        RoundTextBit(ERoundText::Course), RoundTextBit(ERoundText::Green),
        RoundTextBit(ERoundText::Half), RoundTextBit(ERoundText::Tee)};
    // The courses are kept and the affected round texts are watched before Apply. Undo can only
    // restore what was recorded while the data was still unchanged.
    e.KeepCourses();
    e.WatchRoundTexts(S(from), kField[static_cast<int>(which)]);
    const CRenameCourseEntry op{where, index, S(to)};
    // Check must accept the rename. Otherwise Apply would not test the intended change.
    ASSERT_EQ(op.Check(f.doc), ECourseEditStatus::Ok);
    op.Apply(f.doc, f.list);
}

// Every kind of change the program makes, each done the way its command does it.
const CCase kCases[] = {
    {"delete lines 2, 3 and 5",
     [](CFixture& f, CDocEdit& e) {
         // List positions 1, 2 and 4 are the second, third and fifth lines, which are removed
         // through the rounds they show.
         for (int pos : {1, 2, 4})
             f.list.lines[static_cast<std::size_t>(pos)].selected = true;
         EXPECT_EQ(e.RemoveRounds(SelectedRounds(f.list)), 3);
     }},
    {"add a round on a new course",
     [](CFixture& f, CDocEdit& e) {
         // Dictionaries are kept before AddRoundToDictionaries changes them. RoundsInserted needs
         // the index that InsertRoundByDate returns.
         e.KeepDictionaries();
         CScore r = Round(2021, 6, 1, "新コース", "北", "南", "ゴルフ部", "高橋", "D9");
         const int i = f.doc.InsertRoundByDate(r);
         f.list.InsertListItem(f.doc, i, i, 0);
         f.doc.AddRoundToDictionaries(f.doc.rounds[static_cast<std::size_t>(i)]);
         e.RoundsInserted({i});
     }},
    {"correct a round to another date and course",
     [](CFixture& f, CDocEdit& e) {
         e.KeepDictionaries();
         // Removes the round and reinserts it at its new index, while keeping its line at position
         // 3 with the check state it had.
         const int position = 3;
         const int r = f.list.lines[position].round;
         const bool checked = f.list.lines[position].checked;
         CScore edited = f.doc.rounds[static_cast<std::size_t>(r)];
         edited.date = MakeDateKey(2019, 1, 1);
         edited.course = S("別コース");
         e.RemoveRounds({r});
         const int i = f.doc.InsertRoundByDate(edited);
         f.list.InsertListItem(f.doc, i, position, 0);
         f.list.lines[position].checked = checked;
         f.doc.AddRoundToDictionaries(f.doc.rounds[static_cast<std::size_t>(i)]);
         e.RoundsInserted({i});
     }},
    {"rename a course onto another (merge drops its data)",
     [](CFixture& f, CDocEdit& e) {
         // Renaming 青葉CC to the existing 海浜CC merges the two entries, which drops data of the
         // renamed course.
         RenameCourseEntry(f, e, ECourseList::Course, "青葉CC", "青葉CC", "海浜CC");
     }},
    {"rename a half used in both halves",
     [](CFixture& f, CDocEdit& e) {
         // 東 appears as both the front and the back half in different 青葉CC rounds, so both half
         // fields must be restored.
         RenameCourseEntry(f, e, ECourseList::Half, "青葉CC", "東", "北");
     }},
    {"rename a green",
     [](CFixture& f, CDocEdit& e) {
         RenameCourseEntry(f, e, ECourseList::Green, "緑丘GC", "ベント", "高麗");
     }},
    {"delete, move and sort course entries",
     [](CFixture& f, CDocEdit& e) {
         e.KeepCourses();
         const int c = f.CourseIndex("青葉CC");
         CDeleteCourseEntry{{ECourseList::Half, c}, 1}.Apply(f.doc);
         // Index -1 with ECourseList::Course addresses the list of courses itself, as in the
         // random test's rename.
         CMoveCourseEntry{{ECourseList::Course, -1}, 2, dict::EMove::Top}.Apply(f.doc);
         CSortCourseList{{ECourseList::Course, -1}}.Apply(f.doc);
     }},
    {"add, modify and delete ratings",
     [](CFixture& f, CDocEdit& e) {
         e.KeepCourses();
         CCourseRate rate = f.doc.courses[0].rates[0];
         rate.halfB = S("南");
         // The copy differs only in halfB. It is added as rating 1 and modified, and then the
         // original rating 0 is deleted.
         CAddCourseRate{0, rate}.Apply(f.doc);
         rate.rating = 700;
         CModifyCourseRate{0, 1, rate}.Apply(f.doc);
         CDeleteCourseRate{0, 0}.Apply(f.doc);
     }},
    {"rebuild the course dictionary (hand-entered ratings go)",
     [](CFixture& f, CDocEdit& e) {
         e.KeepCourses();
         RebuildCourseDictionary(f.doc);
     }},
    {"rename a group onto another (merge)",
     [](CFixture& f, CDocEdit& e) {
         e.KeepMembers();
         e.WatchRoundTexts(S("会社"));
         // Group 1 is renamed onto the existing 友人, which merges them. Rounds naming 会社, such as
         // every round's slot 1, are watched so undo can restore them.
         EXPECT_EQ(RenameGroup(f.doc, f.list, 1, S("友人")).status, ENameEdit::Done);
     }},
    {"rename a companion",
     [](CFixture& f, CDocEdit& e) {
         e.KeepMembers();
         e.WatchRoundTexts(S("田中"));
         const int g = FindGroup(f.doc.members, S("友人"));
         const int n = FindName(f.doc.members[static_cast<std::size_t>(g)], S("田中"));
         EXPECT_EQ(RenameMemberName(f.doc, f.list, g, n, S("中田")).status, ENameEdit::Done);
     }},
    {"move a companion to another group",
     [](CFixture& f, CDocEdit& e) {
         e.KeepMembers();
         // Moving a name changes the group text stored in rounds, so the old group is watched.
         e.WatchRoundTexts(S("友人"));
         const int g = FindGroup(f.doc.members, S("友人"));
         const int n = FindName(f.doc.members[static_cast<std::size_t>(g)], S("鈴木"));
         EXPECT_EQ(MoveMemberNameToGroup(f.doc, f.list, g, n, 1).status, ENameEdit::Done);
     }},
    {"delete a group and sort names",
     [](CFixture& f, CDocEdit& e) {
         e.KeepMembers();
         DeleteGroup(f.doc, 1);
         SortMemberNames(f.doc, 0);
     }},
    {"rebuild the companion dictionary",
     [](CFixture& f, CDocEdit& e) {
         e.KeepMembers();
         RebuildMemberDictionary(f.doc);
     }},
    {"rename a club onto another, move and delete clubs",
     [](CFixture& f, CDocEdit& e) {
         e.KeepClubs();
         e.WatchRoundTexts(S("D1"));
         EXPECT_EQ(RenameClub(f.doc, f.list, 0, 0, S("D2")).status, ENameEdit::Done);
         MoveClub(f.doc, 0, 1, ENameMove::Top);
         // Renaming club 0 onto D2 merges it, then it is moved and a club in list 7 is deleted.
         // All of these are covered by the one KeepClubs.
         DeleteClub(f.doc, 7, 0);
     }},
    {"rebuild the club dictionary",
     [](CFixture& f, CDocEdit& e) {
         e.KeepClubs();
         RebuildClubDictionary(f.doc);
     }},
    {"check marks off for the selected lines",
     [](CFixture& f, CDocEdit& e) {
         e.KeepChecks();
         f.list.lines[0].selected = true;
         f.list.lines[2].selected = true;
         f.list.lines[5].selected = true;
         EXPECT_EQ(f.list.SetChecks(false), 2);
     }},
    {"import replaces everything",
     [](CFixture& f, CDocEdit& e) {
         // An import replaces rounds, dictionaries and member data, so the whole contents are
         // taken before it.
         e.TakeContents();
         CImportResult result;
         result.ok = true;
         result.rounds = {Round(2005, 1, 1, "輸入CC", "X", "Y", "友人", "昔", "OLD"),
                          Round(2004, 1, 1, "輸入CC", "Y", "X", "友人", "昔", "OLD")};
         result.member = CImportMember{};
         result.member->nickname = "imported";
         result.member->lastHdcp = 100;
         ASSERT_TRUE(ApplyImport(f.doc, std::move(result)));
         f.list.Fill(f.doc, 0);
     }},
    {"append another file's rounds",
     [](CFixture& f, CDocEdit& e) {
         e.KeepDictionaries();
         CGolfDoc other;
         for (const CScore& r : {Round(2021, 6, 1, "他所CC", "1", "2", "他", "誰", "X"),
                                 Round(2030, 1, 1, "他所CC", "2", "1", "他", "誰", "X"),
                                 Round(2000, 1, 1, "青葉CC", "東", "西", "友人", "田中", "D1"),
                                 Round(2021, 6, 1, "他所CC", "1", "1", "他", "誰", "X")})
             other.InsertRoundByDate(r);
         // Appending with true merges the other file's rounds into f.doc. That includes a
         // duplicate date and a round on an existing course.
         const CLoadResult r = LoadDocument(f.doc, StoreDocument(other), true);
         ASSERT_TRUE(r.ok());
         // Lines are inserted in the order of insertedAt, each index applying to the rounds as
         // they stand at that moment. The step records them the same way.
         for (int i : r.insertedAt)
             f.list.InsertListItem(f.doc, i, i, 0);
         e.RoundsInsertedOneByOne(r.insertedAt);
     }},
    {"FGOLF sex changed: every round's values recomputed",
     [](CFixture& f, CDocEdit& e) {
         e.KeepFGolf();
         // Changing sex recomputes values in every round, so all rounds are kept besides the FGOLF
         // data.
         e.KeepAllRounds();
         CFgolfMemberEdit edit;
         edit.nickname = f.doc.fgolf.nickname;
         edit.sex = 1;
         edit.hdcpText = "18";
         ApplyFgolfMemberData(f.doc, edit);
     }},
    {"JGA user data",
     [](CFixture& f, CDocEdit& e) {
         e.KeepJga();
         ApplyJgaUserData(f.doc, {S("新しい名前"), S("ホーム"), "12.3"});
     }},
    {"one round changed in place",
     [](CFixture& f, CDocEdit& e) {
         // Only round 4 changes, so only round 4 is kept.
         e.KeepRound(4);
         f.doc.rounds[4].fgolfHandicap = 99;
         f.doc.rounds[4].diary = S("日記");
     }},
};

class CEveryChange : public testing::TestWithParam<CCase> {};

// Undo and redo run twice, which catches a step that works only the first time. ASSERT_NE rules
// out a case that changes nothing, which would pass trivially.
TEST_P(CEveryChange, UndoRestoresTheSavedBytesAndRedoTheChange) {
    CFixture f;
    const std::string before = f.Saved();
    const auto linesBefore = f.Lines();
    CDocEdit edit(f.Target(), GetParam().name);
    GetParam().change(f, edit);
    CUndoStep step = edit.Finish();
    ASSERT_FALSE(step.Empty());
    EXPECT_EQ(step.Name(), GetParam().name);
    const std::string after = f.Saved();
    const auto linesAfter = f.Lines();
    ASSERT_NE(after, before);

    CDocTarget t = f.Target();
    for (int round = 0; round < 2; ++round) {
        step.Undo(t);
        EXPECT_TRUE(f.Saved() == before);
        EXPECT_EQ(f.Lines(), linesBefore);
        step.Redo(t);
        EXPECT_TRUE(f.Saved() == after);
        EXPECT_EQ(f.Lines(), linesAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, CEveryChange, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CCase>& info) {
                             // Names come from the index, because the case names contain spaces
                             // and punctuation that are not allowed in test names.
                             return "Case" + std::to_string(info.index);
                         });

TEST(DocEdit, NothingChangedGivesAnEmptyStep) {
    CFixture f;
    CDocEdit edit(f.Target(), "x");
    edit.KeepDictionaries();
    edit.KeepChecks();
    edit.KeepAllRounds();
    edit.WatchRoundTexts(S("青葉CC"));
    // Moving the first course up leaves the list unchanged, and no text is renamed. Although
    // everything was kept and watched, Finish must give an empty step.
    CMoveCourseEntry{{ECourseList::Course, -1}, 0, dict::EMove::Up}.Apply(f.doc);
    EXPECT_TRUE(edit.Finish().Empty());
}

TEST(DocEdit, RenameKeepsRoundIndicesNotRounds) {
    CFixture f;
    // 500 more copies of the ten rounds make the renamed rounds large compared with a list of
    // their indices.
    for (int i = 0; i < 500; ++i) {
        CScore r = f.doc.rounds[static_cast<std::size_t>(i % 10)];
        f.doc.rounds.push_back(r);
    }
    f.list.Fill(f.doc, 0);
    std::size_t renamed = 0;
    for (const CScore& r : f.doc.rounds)
        if (r.course == S("青葉CC")) renamed += RoundBytes(r);
    CDocEdit edit(f.Target(), "x");
    RenameCourseEntry(f, edit, ECourseList::Course, "青葉CC", "青葉CC", "白樺CC");
    CUndoStep step = edit.Finish();
    // A step that kept copies of every renamed round would be at least as big as renamed. Here it
    // must be under a twentieth of that.
    EXPECT_LT(step.Bytes() * 20, renamed);
}

// Rounds removed from a document read from a file keep their texts in the undo step after that
// document and its reader are gone: undoing into another reading of the file gives it back.
TEST(DocEdit, RemovedRoundsKeepTheirTextsWhenTheirDocumentIsGone) {
    const std::string bytes = CFixture().Saved();
    CUndoStep step;
    {
        CGolfDoc doc;
        ASSERT_TRUE(LoadDocument(doc, bytes, false).ok());
        CRoundList list;
        list.Fill(doc, 0);
        CDocTarget t{doc, list};
        CDocEdit edit(t, "x");
        // The rounds removed from the first load may hold texts that point into its reader. The
        // step must own them once doc and list go out of scope.
        ASSERT_EQ(edit.RemoveRounds({0, 4}), 2);
        step = edit.Finish();
    }
    CGolfDoc doc;
    ASSERT_TRUE(LoadDocument(doc, bytes, false).ok());
    // Round 4 is erased before round 0 so that the first erase does not shift the second index.
    // This leaves the same state the step was made from.
    doc.rounds.erase(doc.rounds.begin() + 4);
    doc.rounds.erase(doc.rounds.begin());
    CRoundList list;
    list.Fill(doc, 0);
    CDocTarget t{doc, list};
    step.Undo(t);
    EXPECT_TRUE(StoreDocument(doc) == bytes);
}

// A seeded run of random changes, undos and redos: after every undo or redo the saved bytes are
// those of the state the history stands at, and undoing everything gives the original file.
TEST(UndoHistory, RandomChangesAndUndosEndByteIdentical) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        CFixture f;
        std::mt19937 rng(seed);
        // states[k] holds the saved bytes after k done steps. Each check compares the document
        // with the entry at history.Done().
        const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        CUndoHistory history;
        std::vector<std::string> states{f.Saved()};
        CDocTarget t = f.Target();
        static const char* const kNames[] = {"青葉CC", "緑丘GC", "海浜CC", "新CC", "東",
                                             "田中",   "D1",     "会社",   "友人"};
        for (int action = 0; action < 60; ++action) {
            // 0 and 1 undo, 2 redoes, and 3 to 9 choose a change. A change whose condition fails
            // falls through to the club rename, or to an empty step if there are no clubs.
            const int what = pick(10);
            if (what < 2) {
                if (history.Undo(t)) {
                    EXPECT_TRUE(f.Saved() == states[history.Done()]) << seed;
                }
                continue;
            }
            if (what < 3) {
                if (history.Redo(t)) {
                    EXPECT_TRUE(f.Saved() == states[history.Done()]) << seed;
                }
                continue;
            }
            CDocEdit e(t, "step");
            if (what == 3 && !f.list.lines.empty()) {
                for (CListLine& l : f.list.lines)
                    l.selected = pick(4) == 0;
                e.RemoveRounds(SelectedRounds(f.list));
            } else if (what == 4) {
                e.KeepDictionaries();
                CScore r = Round(2020 + pick(5), 1 + pick(12), 1, kNames[pick(4)], "東", "南",
                                 "友人", kNames[5], kNames[6]);
                const int i = f.doc.InsertRoundByDate(r);
                // The list line goes to a random position, which need not match the round's index.
                f.list.InsertListItem(f.doc, i, pick(f.list.Size() + 1), 0);
                f.doc.AddRoundToDictionaries(r);
                e.RoundsInserted({i});
            } else if (what == 5 && !f.doc.courses.empty()) {
                const int c = pick(static_cast<int>(f.doc.courses.size()));
                e.KeepCourses();
                e.WatchRoundTexts(f.doc.courses[static_cast<std::size_t>(c)].name);
                CRenameCourseEntry{{ECourseList::Course, -1}, c, S(kNames[pick(4)])}.Apply(f.doc,
                                                                                           f.list);
            } else if (what == 6 && !f.doc.members.empty()) {
                const int g = pick(static_cast<int>(f.doc.members.size()));
                e.KeepMembers();
                e.WatchRoundTexts(f.doc.members[static_cast<std::size_t>(g)].group);
                RenameGroup(f.doc, f.list, g, S(kNames[7 + pick(2)]));
            } else if (what == 7) {
                e.KeepChecks();
                for (CListLine& l : f.list.lines)
                    l.selected = pick(3) == 0;
                f.list.SetChecks(pick(2) == 0);
            } else if (what == 8 && !f.doc.rounds.empty()) {
                const int i = pick(static_cast<int>(f.doc.rounds.size()));
                e.KeepRound(i);
                f.doc.rounds[static_cast<std::size_t>(i)].playFee = pick(10000);
            } else if (!f.doc.clubs.lists[0].empty()) {
                e.KeepClubs();
                e.WatchRoundTexts(f.doc.clubs.lists[0][0]);
                RenameClub(f.doc, f.list, 0, 0, S(pick(2) ? "D2" : "D7"));
            }
            // Push returns false for an empty step. Otherwise states after the current point are
            // dropped, because redo steps go away once a new step is pushed.
            if (history.Push(e.Finish())) {
                states.resize(history.Done());
                states.push_back(f.Saved());
            }
            EXPECT_TRUE(f.Saved() == states[history.Done()]) << seed;
        }
        while (history.Undo(t)) {
        }
        EXPECT_TRUE(f.Saved() == states[0]) << seed;
        while (history.Redo(t)) {
        }
        EXPECT_TRUE(f.Saved() == states.back()) << seed;
    }
}

// A step that only records a name and what it holds, for the bookkeeping tests.
class CCountPart : public CStepPart {
  public:
    // Keeps a reference to value, which must outlive the step. Bytes is the size reported to the
    // history's limits.
    CCountPart(int& value, int delta, std::size_t bytes)
        : value_(value), delta_(delta), bytes_(bytes) {}
    void Undo(CDocTarget&) override { value_ -= delta_; }
    void Redo(CDocTarget&) override { value_ += delta_; }
    std::size_t Bytes() const override { return bytes_; }

  private:
    int& value_;
    int delta_;
    std::size_t bytes_;
};

CUndoStep CountStep(int& value, int delta, const char* name, bool changesFile = true,
                    std::size_t bytes = 10) {
    // The change is applied before the step is built, as a command changes the document before
    // Finish. changesFile false marks a step the saved file does not reflect.
    value += delta;
    CUndoStep s(name, changesFile);
    s.Add(std::make_unique<CCountPart>(value, delta, bytes));
    return s;
}

TEST(UndoHistory, NamesUndoRedoAndANewStepDropsTheRedoSteps) {
    CFixture f;
    CDocTarget t = f.Target();
    CUndoHistory h;
    int v = 0;
    // An empty step is refused and does not count.
    EXPECT_FALSE(h.Push(CUndoStep("empty")));
    h.Push(CountStep(v, 1, "a"));
    h.Push(CountStep(v, 10, "b"));
    EXPECT_EQ(h.UndoName(), "b");
    EXPECT_EQ(h.RedoName(), "");
    EXPECT_TRUE(h.Undo(t));
    EXPECT_EQ(v, 1);
    EXPECT_EQ(h.UndoName(), "a");
    EXPECT_EQ(h.RedoName(), "b");
    // Pushing c after b was undone drops b, leaving a and c. Redoing both then gives 1 + 100 =
    // 101.
    h.Push(CountStep(v, 100, "c"));
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.Count(), 2u);
    EXPECT_TRUE(h.Undo(t));
    EXPECT_TRUE(h.Undo(t));
    EXPECT_FALSE(h.Undo(t));
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(h.Redo(t));
    EXPECT_TRUE(h.Redo(t));
    EXPECT_FALSE(h.Redo(t));
    EXPECT_EQ(v, 101);
}

TEST(UndoHistory, CleanPointFollowsUndoSaveAndChangesTheFileKeepsNot) {
    CFixture f;
    CDocTarget t = f.Target();
    CUndoHistory h;
    int v = 0;
    EXPECT_TRUE(h.IsClean());
    h.Push(CountStep(v, 1, "a"));
    EXPECT_FALSE(h.IsClean());
    h.Undo(t);
    EXPECT_TRUE(h.IsClean());
    h.Redo(t);
    h.MarkClean(); // saved
    EXPECT_TRUE(h.IsClean());
    // A step that the file does not keep moves the history without making it dirty. Undoing it and
    // then a moves back past the save.
    h.Push(CountStep(v, 1, "checks", false));
    EXPECT_TRUE(h.IsClean()); // a change the file does not keep
    h.Undo(t);
    h.Undo(t);
    EXPECT_FALSE(h.IsClean());
    // A new step from before the clean point: the saved state can no longer be reached.
    h.Push(CountStep(v, 5, "b"));
    h.Undo(t);
    EXPECT_FALSE(h.IsClean());
    h.Clear();
    EXPECT_TRUE(h.IsClean());
    h.ForgetClean();
    EXPECT_FALSE(h.IsClean());
}

TEST(UndoHistory, LimitsDropTheOldestStepsButKeepTheNewest) {
    CFixture f;
    CDocTarget t = f.Target();
    CUndoHistory h;
    // At most 3 steps and 1000 bytes. Deltas 1, 2, 4, 8 and 16 give v = 31, and only 4, 8 and 16
    // are kept.
    h.SetLimits({3, 1000});
    int v = 0;
    for (int i = 0; i < 5; ++i)
        h.Push(CountStep(v, 1 << i, "s"));
    EXPECT_EQ(h.Count(), 3u);
    EXPECT_FALSE(h.IsClean()); // the clean state went with the oldest steps
    while (h.Undo(t)) {
    }
    EXPECT_EQ(v, 1 + 2); // only the last three could be undone
    h.Clear();
    h.SetLimits({100, 1000});
    h.Push(CountStep(v, 1, "small", true, 300));
    h.Push(CountStep(v, 1, "small", true, 300));
    // 300 + 300 + 5000 exceeds 1000, so the older steps are dropped. The newest step stays even
    // though it alone is over the limit.
    h.Push(CountStep(v, 1, "huge", true, 5000));
    EXPECT_EQ(h.Count(), 1u);
    EXPECT_EQ(h.UndoName(), "huge");
}

} // namespace
