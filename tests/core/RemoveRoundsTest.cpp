// Deleting the rounds of the selected lines in one pass gives what deleting them one by one
// from the top gives.
#include "core/roundlist/RemoveRounds.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

#include <random>

using namespace ll;
using namespace ll::test;

namespace {

CGolfDoc Doc(int n) {
    CGolfDoc doc;
    for (int i = 0; i < n; ++i) {
        CScore r = MakeRound(2024, 1 + i % 12, 1 + i % 28, "x", {});
        r.comment = std::to_string(i);
        doc.InsertRoundByDate(r);
    }
    return doc;
}

// The one-by-one walk of the delete command: each selected line from the top, then its round.
void RemoveOneByOne(CGolfDoc& doc, CRoundList& list) {
    for (std::size_t pos = 0; pos < list.lines.size();) {
        if (!list.lines[pos].selected) {
            ++pos;
            continue;
        }
        const int r = list.lines[pos].round;
        list.RemoveRoundLine(r);
        doc.RemoveRound(r);
    }
}

} // namespace

TEST(RemoveSelectedRounds, SameAsOneByOneInAnyLineOrder) {
    std::mt19937 rng(7);
    for (int trial = 0; trial < 50; ++trial) {
        CGolfDoc doc = Doc(1 + trial % 17);
        CRoundList list;
        list.Fill(doc, 0);
        std::shuffle(list.lines.begin(), list.lines.end(), rng); // a sorted list
        for (auto& l : list.lines) {
            l.selected = rng() % 3 == 0;
            l.checked = rng() % 2 == 0;
        }
        CGolfDoc doc2 = doc;
        CRoundList list2 = list;
        int selected = 0;
        for (const auto& l : list.lines)
            selected += l.selected;
        EXPECT_EQ(RemoveSelectedRounds(doc, list), selected);
        RemoveOneByOne(doc2, list2);
        EXPECT_EQ(doc.rounds, doc2.rounds);
        EXPECT_EQ(list.lines, list2.lines);
    }
}

TEST(RemoveSelectedRounds, NothingSelectedChangesNothing) {
    CGolfDoc doc = Doc(3);
    CRoundList list;
    list.Fill(doc, 0);
    const CGolfDoc before = doc;
    EXPECT_EQ(RemoveSelectedRounds(doc, list), 0);
    EXPECT_EQ(doc.rounds, before.rounds);
    EXPECT_EQ(list.Size(), 3);
}
