/*
 * Runs a change on the round behind each line of the round list and selects exactly the lines
 * whose round it changed.
 */
#include "core/dictionaries/MemberClubNames.h"

namespace ll {

int ChangeRoundsOfList(CGolfDoc& doc, CRoundList& list,
                       const std::function<bool(CScore&)>& change) {
    const int nRounds = static_cast<int>(doc.rounds.size());
    int count = 0;
    for (CListLine& l : list.lines) {
        // A line whose round index is out of range never reaches change and ends unselected.
        const bool changed = l.round >= 0 && l.round < nRounds &&
                             change(doc.rounds[static_cast<std::size_t>(l.round)]);
        l.selected = changed;
        if (changed) ++count;
    }
    return count;
}

} // namespace ll
