/*
 * Deletes the rounds behind the selected lines in one linear pass. It marks those rounds, compacts
 * doc.rounds in place while recording each kept round's new index, then rebuilds the line list
 * without the selected lines, using that index map.
 */
#include "core/roundlist/RemoveRounds.h"

#include <vector>

namespace ll {

int RemoveSelectedRounds(CGolfDoc& doc, CRoundList& list) {
    const int count = static_cast<int>(doc.rounds.size());
    std::vector<char> gone(static_cast<std::size_t>(count), 0);
    for (const CListLine& l : list.lines)
        if (l.selected && l.round >= 0 && l.round < count)
            gone[static_cast<std::size_t>(l.round)] = 1;

    // New index of every kept round; rounds keep their order.
    std::vector<int> newIndex(static_cast<std::size_t>(count), -1);
    int kept = 0;
    for (int i = 0; i < count; ++i)
        if (!gone[static_cast<std::size_t>(i)]) {
            newIndex[static_cast<std::size_t>(i)] = kept;
            // A round is moved only once an earlier round has been dropped. Example: dropping
            // round 1 of 4 moves round 2 to 1 and round 3 to 2, and the function returns 1.
            if (kept != i)
                doc.rounds[static_cast<std::size_t>(kept)] =
                    std::move(doc.rounds[static_cast<std::size_t>(i)]);
            ++kept;
        }
    doc.rounds.resize(static_cast<std::size_t>(kept));

    std::vector<CListLine> lines;
    lines.reserve(list.lines.size());
    for (const CListLine& l : list.lines) {
        if (l.selected) continue;
        CListLine n = l;
        // Lines pointing outside the old round range keep their index unchanged.
        if (l.round >= 0 && l.round < count) n.round = newIndex[static_cast<std::size_t>(l.round)];
        lines.push_back(n);
    }
    list.lines = std::move(lines);
    return count - kept;
}

} // namespace ll
