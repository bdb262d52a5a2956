// The round list as lines: each line holds the index of its round in the document's round
// array, its check state and its selection. The line order is the display order.
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/records/Values.h"

#include <vector>

namespace ll {

struct CListLine {
    int round = 0;
    bool checked = true;
    bool selected = false;
    bool operator==(const CListLine&) const = default;
};

// Current year: the year of today, or the year before when yearChange is 1 and it is January.
int CurrentYear(const CDate& today, int yearChange);

class CRoundList {
  public:
    std::vector<CListLine> lines;

    // One line per round in array order. With saveCheck 1 a line is checked when its round's
    // `unchecked` is even; with 0 every line is checked.
    void Fill(const CGolfDoc& doc, int saveCheck);
    // Adds a line for the round at roundIndex at position, shifting the indices of the lines
    // whose round index is at least roundIndex.
    void InsertListItem(const CGolfDoc& doc, int roundIndex, int position, int saveCheck);
    // Removes the line of round index r; lines of later rounds move down by one.
    void RemoveRoundLine(int roundIndex);
    // Check states into the rounds' `unchecked` fields (done on every save).
    void CopyChecksToRounds(CGolfDoc& doc) const;

    int Size() const { return static_cast<int>(lines.size()); }
};

// The rounds of the checked lines: scope 0 all, 1 the current year, 2 the year before; taken in
// list order, then ordered by date key with an exchange sort.
std::vector<const CScore*> CollectCheckedRounds(const CGolfDoc& doc, const CRoundList& list,
                                                int scope, int currentYear);

} // namespace ll
