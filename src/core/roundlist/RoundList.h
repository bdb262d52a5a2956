// The round list as lines: each line holds the index of its round in the document's round
// array (the item data), its check state and its selection. The line order is the display
// order; it is independent of the round indices. Cell texts are not stored: CellText makes
// them from the round on demand.
//
// The column order (kinds in display order) and the "DateDir" and "SaveCheck" settings are
// passed in: they live in the settings record (CSettings::header.order, CSettings::setting).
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
    // Sort state, for the run only: the column position last sorted by (-1 none) and the
    // reverse flag.
    int sortPosition = -1;
    bool sortReverse = false;

    // One line per round in array order. With saveCheck 1 a line is checked when its round's
    // `unchecked` is even; with 0 every line is checked.
    void Fill(const CGolfDoc& doc, int saveCheck);
    // Adds a line for the round at roundIndex at position, shifting the indices of the lines
    // whose round index is at least roundIndex (only when roundIndex is below the number of
    // lines). A position outside 0..Size() appends.
    void InsertListItem(const CGolfDoc& doc, int roundIndex, int position, int saveCheck);
    // Removes the line of round index r; lines of later rounds move down by one.
    void RemoveRoundLine(int roundIndex);
    // Check states into the rounds' `unchecked` fields (done on every save).
    void CopyChecksToRounds(CGolfDoc& doc) const;
    // Deletes every line (document reset); the sort state stays.
    void Clear() { lines.clear(); }

    int Size() const { return static_cast<int>(lines.size()); }
    // Position of the line of a round index, -1 when there is none.
    int PositionOfRound(int roundIndex) const;

    // ---- selection and check commands ----
    void SelectAll();
    void InvertSelection();
    void ClearSelection();
    // Selects exactly one line (and clears the others); a position out of range clears all.
    void SelectOnly(int position);
    bool AnySelected() const;
    // First selected position, -1 when none.
    int FirstSelected() const;
    // Sets the check box of the selected lines, or of every line when none is selected.
    // Returns the number of lines whose check state changed (the caller marks the document
    // modified after a check change when "SaveCheck" is 1).
    int SetChecks(bool on);
    int CheckedCount() const;

    // ---- sorting (ties keep their current order) ----
    // Sorts by a column kind in its order (see the sort rules in RoundListSort.cpp); rounds that
    // match the kind's "last" rules stay at the end in both directions. dateDir is the
    // "DateDir" setting (1 newest first). Does not touch the sort state. Kinds outside 0..79
    // leave the list as it is.
    void SortByKind(const CGolfDoc& doc, int kind, bool reverse, int dateDir);
    // A click on the header at position of order: the same position as last time toggles the
    // reverse flag, another position clears it; sorts and remembers the position.
    void SortByColumn(const CGolfDoc& doc, const std::vector<int>& order, int position,
                      int dateDir);
    // Sorts by the first shown date column with the reverse flag cleared (remembering its
    // position); does nothing when no date column is shown.
    void SortListByDate(const CGolfDoc& doc, const std::vector<int>& order, int dateDir);
    // The step that follows a selection with "SelectSort" 1: sorts by the column at position
    // 0 with the reverse flag cleared, so that with the "No" column first the checked lines
    // gather at the top every time (a header click toggles; this never does).
    void SortByFirstColumn(const CGolfDoc& doc, const std::vector<int>& order, int dateDir);
};

// The rounds of the checked lines: scope 0 all, 1 the current year, 2 the year before; taken in
// list order, then ordered by date key with an exchange sort (for each position i, for each
// later j, exchange when j's date key is smaller). The pointers are valid until the rounds
// change.
// Orders rounds by date key exactly as the exchange sort "for each position i, for each later
// position j, exchange when j's date is earlier" does, in far less than quadratic time.
void ExchangeSortByDate(std::vector<const CScore*>& rounds);

std::vector<const CScore*> CollectCheckedRounds(const CGolfDoc& doc, const CRoundList& list,
                                                int scope, int currentYear);

} // namespace ll
