/*
 * Tests club-dictionary edits on a small document. Renaming a name also rewrites the rounds that
 * use it, selects their list lines and marks the document modified, while every failed edit
 * changes nothing. Sample fills the ball and driver lists and four rounds, then fills the round
 * list. It clears the modified flag last, so each test sees only the changes it makes itself.
 */
#include "core/dictionaries/ClubDictionary.h"
#include "core/dictionaries/MemberClubTexts.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

using Names = std::vector<std::string>; // UTF-8

// Category indices into doc.clubs.lists; the add test shows that category 8 is out of range.
constexpr int kDriver = 0, kBall = 7;

// Balls A, X, B; drivers A. Rounds: 0 ball A, driver A; 1 ball B; 2 ball A; 3 nothing.
CGolfDoc Sample(CRoundList& list) {
    CGolfDoc doc;
    doc.clubs.lists[kBall] = {"A", "X", "B"};
    doc.clubs.lists[kDriver] = {"A"};
    const char* balls[] = {"A", "B", "A", ""};
    for (int i = 0; i < 4; ++i) {
        CScore r = MakeRound(2024, 5, i + 1, "Ｘ", {});
        r.ball = balls[i];
        if (i == 0) r.clubDriver = "A";
        doc.rounds.push_back(r);
    }
    // Fill gives the list lines that the tests index 0 to 3, one for each round.
    list.Fill(doc, 0);
    doc.SetModified(false);
    return doc;
}

Names Balls(const CGolfDoc& doc) {
    Names out;
    for (const CScore& r : doc.rounds)
        out.push_back(r.ball);
    return out;
}

} // namespace

TEST(ClubDictionaryEdit, Rename) {
    struct CCase {
        const char* what;
        int index;
        const char* to;
        ENameEdit status;
        int at, rounds;
        Names list, balls;
        std::vector<bool> selected;
    };
    // Worked merge: renaming A (index 0) to the existing B leaves one B at index 0 with X after
    // it. Rounds 0 and 2 are rewritten (2 rounds) and their lines are selected.
    const CCase cases[] = {
        {"merge: one B stays, at A's place",
         0,
         "B",
         ENameEdit::Done,
         0,
         2,
         {"B", "X"},
         {"B", "B", "B", ""},
         {true, false, true, false}},
        {"no round uses it: renamed all the same",
         1,
         "Y",
         ENameEdit::Done,
         1,
         0,
         {"A", "Y", "B"},
         {"A", "B", "A", ""},
         {false, false, false, false}},
        {"same name",
         2,
         "B",
         ENameEdit::SameName,
         -1,
         0,
         {"A", "X", "B"},
         {"A", "B", "A", ""},
         {true, false, false, false}},
        {"out of range",
         3,
         "C",
         ENameEdit::OutOfRange,
         -1,
         0,
         {"A", "X", "B"},
         {"A", "B", "A", ""},
         {true, false, false, false}},
    };
    for (const auto& c : cases) {
        CRoundList list;
        CGolfDoc doc = Sample(list);
        list.lines[0].selected = true;
        CNameEditResult r = RenameClub(doc, list, kBall, c.index, c.to);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.index, c.at) << c.what;
        EXPECT_EQ(r.rounds, c.rounds) << c.what;
        EXPECT_EQ(doc.clubs.lists[kBall], c.list) << c.what;
        EXPECT_EQ(Balls(doc), c.balls) << c.what;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(list.lines[i].selected, c.selected[i]) << c.what << " line " << i;
        EXPECT_EQ(doc.rounds[0].clubDriver, "A") << "other categories stay: " << c.what;
        EXPECT_EQ(doc.clubs.lists[kDriver], Names{"A"}) << c.what;
        // Only a Done status marks the document modified.
        EXPECT_EQ(doc.IsModified(), c.status == ENameEdit::Done) << c.what;
    }
}

TEST(ClubDictionaryEdit, AddDeleteMoveSortRebuild) {
    CRoundList list;
    CGolfDoc doc = Sample(list);
    // Duplicate and out-of-range adds leave the flag clear. A name need only be unique within its
    // own category, so X can still be added to the drivers.
    EXPECT_EQ(AddClub(doc, kBall, "X").status, ENameEdit::Duplicate);
    EXPECT_EQ(AddClub(doc, 8, "X").status, ENameEdit::OutOfRange);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(AddClub(doc, kDriver, "X").index, 1) << "the same text in another category";
    // Moving index 2 to the top returns its new index 0: A, X, B becomes B, A, X.
    EXPECT_EQ(MoveClub(doc, kBall, 2, ENameMove::Top), 0);
    EXPECT_EQ(doc.clubs.lists[kBall], (Names{"B", "A", "X"}));
    SortClubs(doc, kBall);
    EXPECT_EQ(doc.clubs.lists[kBall], (Names{"A", "B", "X"}));

    // Deleting every name, then a rebuild: the names the rounds use, in order of first use.
    while (DeleteClub(doc, kBall, 0)) {
    }
    // Both driver entries are removed, so the driver list must also come back from the rounds
    // alone.
    DeleteClub(doc, kDriver, 0);
    DeleteClub(doc, kDriver, 0);
    doc.SetModified(false);
    // The rebuild sets the modified flag even though it was cleared just before.
    RebuildClubDictionary(doc);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.clubs.lists[kBall], (Names{"A", "B"}));
    EXPECT_EQ(doc.clubs.lists[kDriver], Names{"A"});
    EXPECT_EQ(Balls(doc), (Names{"A", "B", "A", ""})) << "a rebuild never touches the rounds";
}

TEST(ClubDictionaryEdit, Texts) {
    CNamePageTexts t = ClubPageTexts(kBall);
    EXPECT_EQ(t.addCaption, "ボールの追加");
    EXPECT_EQ(t.addPrompt, "追加したいボールを入力して下さい。");
    EXPECT_EQ(t.modifyNoSelection, "修正したいボールを選択して下さい。");
    EXPECT_EQ(t.modifyCaption, "名前の修正");
    EXPECT_EQ(t.modifyPrompt, "修正したい名前を入力して下さい。");
    EXPECT_EQ(t.modifyQuestion,
              "'%s' を '%s' に置き換えますか？\n(スコアデータのクラブも置換されます)");
    EXPECT_EQ(ClubPageTexts(2).deleteNoSelection, "削除したいユーティリティを選択して下さい。");
}
