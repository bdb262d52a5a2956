/*
 * Tests the member-dictionary editors, which keep the document's groups and their name lists in
 * step with the group and name fields of each round's companion slots. Sample builds a fixed
 * document of four groups and three rounds, with a round list whose display order is reversed and
 * whose first line is selected. Each edit is then checked through its returned status, index and
 * count of rounds changed, the resulting dictionary, the rounds' companions, the list selection
 * and the document's modified flag. Helpers convert CP932 fields to UTF-8 so that results compare
 * against readable literals.
 */
#include "core/dictionaries/MemberDictionary.h"
#include "core/dictionaries/MemberClubTexts.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

using Names = std::vector<std::string>; // UTF-8

// One companion entry for Sample: the matches slot it fills and its group and name as UTF-8
// literals, converted by S when stored.
struct CMate {
    int slot;
    const char* group;
    const char* name;
};

// Groups 友人 {田中, 鈴木}, 会社 {佐藤, 田中}, FGOLF {}, その他 {}. Rounds:
// 0: 友人/田中, 会社/佐藤 and, among the other-group entries, 会社/田中;
// 1: 会社/田中; 2: 友人/鈴木 twice.
CGolfDoc Sample(CRoundList& list) {
    CGolfDoc doc;
    doc.members = {{S("友人"), {S("田中"), S("鈴木")}},
                   {S("会社"), {S("佐藤"), S("田中")}},
                   {"FGOLF", {}},
                   {S("その他"), {}}};
    // Slot 4 holds the other-group entry of round 0, so renaming a group must reach slots outside
    // the first companion positions too.
    const std::vector<std::vector<CMate>> rounds = {
        {{0, "友人", "田中"}, {1, "会社", "佐藤"}, {4, "会社", "田中"}},
        {{0, "会社", "田中"}},
        {{0, "友人", "鈴木"}, {1, "友人", "鈴木"}},
    };
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        CScore r = MakeRound(2024, 5, static_cast<int>(i) + 1, "Ｘ", {});
        // Six slots per round, so slot 4 exists; unused slots keep an empty name and Mates skips
        // them.
        r.matches.resize(6);
        for (const CMate& m : rounds[i]) {
            r.matches[m.slot].group = S(m.group);
            r.matches[m.slot].name = S(m.name);
        }
        doc.rounds.push_back(r);
    }
    list.Fill(doc, 0);
    std::reverse(list.lines.begin(), list.lines.end()); // display order differs from rounds
    list.lines[0].selected = true;
    // Clearing the flag means any later modified state comes from the edit under test alone.
    doc.SetModified(false);
    return doc;
}

Names GroupNames(const CGolfDoc& doc) {
    Names out;
    for (const CMember& m : doc.members)
        out.push_back(text::Cp932ToUtf8(m.group));
    return out;
}

Names NamesOf(const CGolfDoc& doc, int g) {
    Names out;
    for (const std::string& n : doc.members[g].names)
        out.push_back(text::Cp932ToUtf8(n));
    return out;
}

// "group/name" of every companion slot in use, round by round.
std::vector<Names> Mates(const CGolfDoc& doc) {
    std::vector<Names> out;
    for (const CScore& r : doc.rounds) {
        Names n;
        for (const CScoreMatch& m : r.matches)
            if (!m.name.empty())
                n.push_back(text::Cp932ToUtf8(m.group) + "/" + text::Cp932ToUtf8(m.name));
        out.push_back(n);
    }
    return out;
}

// Selected round indices, in round order.
std::vector<int> SelectedRounds(const CRoundList& list) {
    std::vector<int> out;
    // PositionOfRound maps a round index to its display line, so the result is in round order even
    // though the lines are reversed.
    for (int r = 0; r < list.Size(); ++r)
        if (list.lines[list.PositionOfRound(r)].selected) out.push_back(r);
    return out;
}

} // namespace

// Each case renames one group, or is refused with a status, index -1 and 0 rounds while leaving
// everything untouched.
TEST(MemberDictionaryEdit, RenameGroup) {
    struct CCase {
        const char* what;
        int group;
        const char* to;
        ENameEdit status;
        int index, rounds;
        Names groups;
        Names namesAfter; // names of the renamed group
        std::vector<Names> mates;
    };
    // The companions as Sample builds them, expected by every refused case.
    const std::vector<Names> untouched = {
        {"友人/田中", "会社/佐藤", "会社/田中"}, {"会社/田中"}, {"友人/鈴木", "友人/鈴木"}};
    const CCase cases[] = {
        {"companions and other-group entries alike",
         1,
         "取引先",
         ENameEdit::Done,
         1,
         2,
         {"友人", "取引先", "FGOLF", "その他"},
         {"佐藤", "田中"},
         {{"友人/田中", "取引先/佐藤", "取引先/田中"},
          {"取引先/田中"},
          {"友人/鈴木", "友人/鈴木"}}},
        {"merge: the existing group goes, its missing names join",
         1,
         "友人",
         ENameEdit::Done,
         0,
         2,
         {"友人", "FGOLF", "その他"},
         {"佐藤", "田中", "鈴木"},
         {{"友人/田中", "友人/佐藤", "友人/田中"}, {"友人/田中"}, {"友人/鈴木", "友人/鈴木"}}},
        {"no round uses it",
         2,
         "ＦＧＯＬＦ",
         ENameEdit::Done,
         2,
         0,
         {"友人", "会社", "ＦＧＯＬＦ", "その他"},
         {},
         untouched},
        {"same name",
         1,
         "会社",
         ENameEdit::SameName,
         -1,
         0,
         {"友人", "会社", "FGOLF", "その他"},
         {},
         untouched},
        {"the unregistered pseudo-group",
         1,
         "(非登録)",
         ENameEdit::Reserved,
         -1,
         0,
         {"友人", "会社", "FGOLF", "その他"},
         {},
         untouched},
        {"empty",
         1,
         "",
         ENameEdit::Empty,
         -1,
         0,
         {"友人", "会社", "FGOLF", "その他"},
         {},
         untouched},
        {"blanks only, half- and full-width",
         1,
         " 　",
         ENameEdit::Blank,
         -1,
         0,
         {"友人", "会社", "FGOLF", "その他"},
         {},
         untouched},
    };
    // A fresh Sample per case keeps the cases independent of each other's edits.
    for (const auto& c : cases) {
        CRoundList list;
        CGolfDoc doc = Sample(list);
        // The result index is where the renamed group ends up: in the merge case group 1
        // disappears and the result points at the existing group 0.
        CNameEditResult r = RenameGroup(doc, list, c.group, S(c.to));
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.index, c.index) << c.what;
        EXPECT_EQ(r.rounds, c.rounds) << c.what;
        EXPECT_EQ(GroupNames(doc), c.groups) << c.what;
        if (c.status == ENameEdit::Done) {
            EXPECT_EQ(NamesOf(doc, c.index), c.namesAfter) << c.what;
        }
        EXPECT_EQ(Mates(doc), c.mates) << c.what;
        // Only a completed edit marks the document modified, including the FGOLF case that changes
        // no round.
        EXPECT_EQ(doc.IsModified(), c.status == ENameEdit::Done) << c.what;
        if (c.status == ENameEdit::Done) {
            // The changed rounds' lines are selected, every other line is not.
            std::vector<int> want;
            // Rounds whose companions differ from the untouched set are the changed ones; after a
            // completed edit only their lines are selected, so the initial selection of round 2 is
            // cleared.
            for (int i = 0; i < 3; ++i)
                if (Mates(doc)[i] != untouched[i]) want.push_back(i);
            EXPECT_EQ(SelectedRounds(list), want) << c.what;
        }
    }
}

// Renaming a name changes only companion entries that carry both that group and that name; an
// equal name under another group stays.
TEST(MemberDictionaryEdit, RenameNameWithinItsGroupOnly) {
    struct CCase {
        const char* what;
        int group, index;
        const char* to;
        ENameEdit status;
        int at, rounds;
        Names names;
        std::vector<Names> mates;
        std::vector<int> selected;
    };
    // In the merge case the group's two names collapse into one, and both rounds that used 田中
    // under 会社 follow, giving 2 rounds changed. The third case shows rounds counts rounds, not
    // entries.
    const CCase cases[] = {
        {"the equal name in another group stays",
         0,
         0,
         "山田",
         ENameEdit::Done,
         0,
         1,
         {"山田", "鈴木"},
         {{"友人/山田", "会社/佐藤", "会社/田中"}, {"会社/田中"}, {"友人/鈴木", "友人/鈴木"}},
         {0}},
        {"merge into the group's existing name",
         1,
         1,
         "佐藤",
         ENameEdit::Done,
         0,
         2,
         {"佐藤"},
         {{"友人/田中", "会社/佐藤", "会社/佐藤"}, {"会社/佐藤"}, {"友人/鈴木", "友人/鈴木"}},
         {0, 1}},
        {"two entries of one round count once",
         0,
         1,
         "鈴木一郎",
         ENameEdit::Done,
         1,
         1,
         {"田中", "鈴木一郎"},
         {{"友人/田中", "会社/佐藤", "会社/田中"},
          {"会社/田中"},
          {"友人/鈴木一郎", "友人/鈴木一郎"}},
         {2}},
        {"same name",
         0,
         1,
         "鈴木",
         ENameEdit::SameName,
         -1,
         0,
         {"田中", "鈴木"},
         {{"友人/田中", "会社/佐藤", "会社/田中"}, {"会社/田中"}, {"友人/鈴木", "友人/鈴木"}},
         {2}},
    };
    for (const auto& c : cases) {
        CRoundList list;
        CGolfDoc doc = Sample(list);
        // The result index is the name's position in its group after the edit, which in the merge
        // case is the existing name's position 0.
        CNameEditResult r = RenameMemberName(doc, list, c.group, c.index, S(c.to));
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.index, c.at) << c.what;
        EXPECT_EQ(r.rounds, c.rounds) << c.what;
        EXPECT_EQ(NamesOf(doc, c.group), c.names) << c.what;
        EXPECT_EQ(Mates(doc), c.mates) << c.what;
        EXPECT_EQ(SelectedRounds(list), c.selected) << c.what; // untouched when refused
    }
}

// Moving a name removes it from its group and changes the group of matching companion entries in
// the rounds.
TEST(MemberDictionaryEdit, MoveNameToAnotherGroup) {
    struct CCase {
        const char* what;
        int group, index, target;
        ENameEdit status;
        int at, rounds;
        Names from, to;
        std::vector<Names> mates;
    };
    // When the target already lists the name it is not added again, and the index is that existing
    // position (0) rather than the end of the list.
    const CCase cases[] = {
        {"appended to the target, rounds follow",
         0,
         1,
         1,
         ENameEdit::Done,
         2,
         1,
         {"田中"},
         {"佐藤", "田中", "鈴木"},
         {{"友人/田中", "会社/佐藤", "会社/田中"}, {"会社/田中"}, {"会社/鈴木", "会社/鈴木"}}},
        {"the target lists the name already: not twice",
         1,
         1,
         0,
         ENameEdit::Done,
         0,
         2,
         {"佐藤"},
         {"田中", "鈴木"},
         {{"友人/田中", "会社/佐藤", "友人/田中"}, {"友人/田中"}, {"友人/鈴木", "友人/鈴木"}}},
        {"same group",
         0,
         0,
         0,
         ENameEdit::SameGroup,
         -1,
         0,
         {"田中", "鈴木"},
         {"田中", "鈴木"},
         {{"友人/田中", "会社/佐藤", "会社/田中"}, {"会社/田中"}, {"友人/鈴木", "友人/鈴木"}}},
    };
    for (const auto& c : cases) {
        CRoundList list;
        CGolfDoc doc = Sample(list);
        // The second case moves 田中 of 会社 into 友人: only entries tagged 会社/田中 change, in rounds 0
        // and 1, while 友人/田中 entries already match.
        CNameEditResult r = MoveMemberNameToGroup(doc, list, c.group, c.index, c.target);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.index, c.at) << c.what;
        EXPECT_EQ(r.rounds, c.rounds) << c.what;
        EXPECT_EQ(NamesOf(doc, c.group), c.from) << c.what;
        EXPECT_EQ(NamesOf(doc, c.target), c.to) << c.what;
        EXPECT_EQ(Mates(doc), c.mates) << c.what;
        EXPECT_EQ(doc.IsModified(), c.status == ENameEdit::Done) << c.what;
    }
}

// Adding refuses duplicates, the reserved pseudo-group, empty names and names made only of blanks,
// whether half-width, full-width or tabs.
TEST(MemberDictionaryEdit, AddDeleteAndRebuild) {
    CRoundList list;
    CGolfDoc doc = Sample(list);
    EXPECT_EQ(AddGroup(doc, S("会社")).status, ENameEdit::Duplicate);
    EXPECT_EQ(AddGroup(doc, S("(非登録)")).status, ENameEdit::Reserved);
    EXPECT_EQ(AddGroup(doc, "").status, ENameEdit::Empty);
    EXPECT_EQ(AddGroup(doc, S("　")).status, ENameEdit::Blank);
    EXPECT_EQ(AddMemberName(doc, 0, " \t").status, ENameEdit::Blank);
    EXPECT_EQ(AddMemberName(doc, 0, S("鈴木")).status, ENameEdit::Duplicate);
    // Refused additions leave the document unmodified.
    EXPECT_FALSE(doc.IsModified());
    // Duplicates are checked within the group only, so 佐藤 is new in 友人 and is appended at index 2.
    EXPECT_EQ(AddMemberName(doc, 0, S("佐藤")).index, 2) << "a name of another group is new here";
    EXPECT_EQ(AddGroup(doc, S("ゴルフ部")).index, 4);
    EXPECT_TRUE(doc.IsModified());

    const std::vector<Names> before = Mates(doc);
    EXPECT_TRUE(DeleteGroup(doc, 1));
    EXPECT_TRUE(DeleteMemberName(doc, 0, 0));
    // Index 5 is past the end of the name list, so nothing is deleted and false is returned.
    EXPECT_FALSE(DeleteMemberName(doc, 0, 5));
    EXPECT_EQ(GroupNames(doc), (Names{"友人", "FGOLF", "その他", "ゴルフ部"}));
    EXPECT_EQ(NamesOf(doc, 0), (Names{"鈴木", "佐藤"}));
    EXPECT_EQ(Mates(doc), before) << "deleting never touches the rounds";

    // Rebuilding recreates the dictionary from the rounds' companions: 会社 and the deleted 田中 come
    // back, while the added ゴルフ部 and 佐藤, used by no round, are gone. FGOLF and その他 remain although
    // no round names them.
    RebuildMemberDictionary(doc);
    EXPECT_EQ(GroupNames(doc), (Names{"友人", "会社", "FGOLF", "その他"}));
    EXPECT_EQ(NamesOf(doc, 0), (Names{"田中", "鈴木"}));
    EXPECT_EQ(NamesOf(doc, 1), (Names{"佐藤", "田中"}));
}

TEST(MemberDictionaryEdit, MovesAndSort) {
    struct CCase {
        int index;
        ENameMove move;
        int to;
        Names order;
    };
    // A move at the edge that cannot go further returns the unchanged index, and an out-of-range
    // index returns -1; in both cases the order stays as it was.
    const CCase cases[] = {
        {2, ENameMove::Top, 0, {"FGOLF", "友人", "会社", "その他"}},
        {2, ENameMove::Up, 1, {"友人", "FGOLF", "会社", "その他"}},
        {1, ENameMove::Down, 2, {"友人", "FGOLF", "会社", "その他"}},
        {0, ENameMove::Top, 0, {"友人", "会社", "FGOLF", "その他"}},
        {0, ENameMove::Up, 0, {"友人", "会社", "FGOLF", "その他"}},
        {3, ENameMove::Down, 3, {"友人", "会社", "FGOLF", "その他"}},
        {4, ENameMove::Up, -1, {"友人", "会社", "FGOLF", "その他"}},
    };
    for (const auto& c : cases) {
        CRoundList list;
        CGolfDoc doc = Sample(list);
        // MoveGroup returns the group's new position.
        EXPECT_EQ(MoveGroup(doc, c.index, c.move), c.to) << c.index;
        EXPECT_EQ(GroupNames(doc), c.order) << c.index;
        // A move that leaves the group where it was must not mark the document modified.
        EXPECT_EQ(doc.IsModified(), c.to >= 0 && c.to != c.index) << "a move that does nothing";
    }
    CRoundList list;
    CGolfDoc doc = Sample(list);
    // Name moves follow the same rules within one group's list and return the new position.
    EXPECT_EQ(MoveMemberName(doc, 1, 1, ENameMove::Top), 0);
    EXPECT_EQ(NamesOf(doc, 1), (Names{"田中", "佐藤"}));
    // Bytes compare unsigned: ASCII first, then two-byte characters, half-width kana last.
    AddGroup(doc, S("ｱ"));
    AddGroup(doc, S("あ"));
    SortGroups(doc);
    EXPECT_EQ(GroupNames(doc), (Names{"FGOLF", "あ", "その他", "会社", "友人", "ｱ"}));
    // After sorting, 会社 is the fourth group; its names are in the order left by the earlier
    // MoveMemberName call.
    SortMemberNames(doc, 3); // 会社 {田中, 佐藤}
    EXPECT_EQ(NamesOf(doc, 3), (Names{"佐藤", "田中"}));
}

TEST(MemberDictionaryEdit, Texts) {
    CNamePageTexts g = GroupPageTexts(), n = MemberNamePageTexts();
    EXPECT_EQ(g.addCaption, "グループの追加");
    EXPECT_EQ(g.moveNoSelection, "移動したいグループを選択して下さい。");
    EXPECT_EQ(g.modifyQuestion,
              "'%s' を '%s' に置き換えますか？\n(スコアデータのグループも置換されます)");
    EXPECT_EQ(n.modifyPrompt, "修正したい名前を入力して下さい。");
    // FillNames fills the %s slots in order and does not expand a %s inside a substituted name, so
    // 山田%s comes out literally.
    EXPECT_EQ(FillNames(n.modifyQuestion, {S("田中"), S("山田%s")}),
              "'田中' を '山田%s' に置き換えますか？\n(スコアデータの同伴者も置換されます)");
    // FillNumber fills the count first, then FillNames fills the group name into the label.
    EXPECT_EQ(FillNames(FillNumber(kMemberNamesLabel, 12), {S("友人")}), "【友人】 登録数 : 12");
    EXPECT_EQ(ReplacedReport(3, S("田中")), "3 件のデータを置換しました。");
    // With zero replacements the report switches to a not-found message that names the searched
    // name.
    EXPECT_EQ(ReplacedReport(0, S("田中")), "データが見つかりませんでした : '田中'");
}
