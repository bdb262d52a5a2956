/*
 * Collects the checked round-list lines whose round index is valid, in display order, with
 * pointers into the document's rounds. It also keeps the total line count for the status line.
 */
#include "core/headtohead/MatchRounds.h"

#include "core/headtohead/MatchText.h"

namespace ll {

CMatchRounds::CMatchRounds(const CGolfDoc& doc, const CRoundList& list) : all_(list.Size()) {
    for (int row = 0; row < list.Size(); ++row) {
        const CListLine& l = list.lines[row];
        // Unchecked lines and lines whose round index is outside doc.rounds are skipped but still
        // count in all_.
        if (!l.checked || l.round < 0 || l.round >= static_cast<int>(doc.rounds.size())) continue;
        rounds_.push_back({row, &doc.rounds[l.round]});
    }
}

std::string CMatchRounds::StatusLine() const {
    int checked = CheckedCount();
    // Every line checked gives the shorter text with one count; otherwise both counts are shown.
    if (checked == all_) return FormatMatchText(EMatchText::StatusAll, {std::to_string(checked)});
    return FormatMatchText(EMatchText::StatusChecked,
                           {std::to_string(checked), std::to_string(all_)});
}

} // namespace ll
