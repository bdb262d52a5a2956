#include "core/roundlist/RoundList.h"

namespace ll {

int CurrentYear(const CDate& today, int yearChange) {
    return (yearChange == 1 && today.month == 1) ? today.year - 1 : today.year;
}

void CRoundList::Fill(const CGolfDoc& doc, int saveCheck) {
    lines.clear();
    lines.reserve(doc.rounds.size());
    for (int i = 0; i < static_cast<int>(doc.rounds.size()); ++i) {
        CListLine l;
        l.round = i;
        l.checked = saveCheck == 0 || doc.rounds[i].unchecked % 2 == 0;
        lines.push_back(l);
    }
}

void CRoundList::InsertListItem(const CGolfDoc& doc, int roundIndex, int position, int saveCheck) {
    if (roundIndex < Size())
        for (auto& l : lines)
            if (l.round >= roundIndex) ++l.round;
    CListLine l;
    l.round = roundIndex;
    l.checked = saveCheck == 0 || doc.rounds[roundIndex].unchecked % 2 == 0;
    if (position < 0 || position > Size()) position = Size();
    lines.insert(lines.begin() + position, l);
}

void CRoundList::RemoveRoundLine(int roundIndex) {
    int found = -1;
    for (int i = 0; i < Size(); ++i) {
        if (lines[i].round == roundIndex && found == -1) found = i;
        if (lines[i].round > roundIndex) --lines[i].round;
    }
    if (found != -1) lines.erase(lines.begin() + found);
}

void CRoundList::CopyChecksToRounds(CGolfDoc& doc) const {
    for (const auto& l : lines)
        if (l.round >= 0 && l.round < static_cast<int>(doc.rounds.size()))
            doc.rounds[l.round].unchecked = l.checked ? 0 : 1;
}

std::vector<const CScore*> CollectCheckedRounds(const CGolfDoc& doc, const CRoundList& list,
                                                int scope, int currentYear) {
    std::vector<const CScore*> out;
    for (const auto& l : list.lines) {
        if (!l.checked || l.round < 0 || l.round >= static_cast<int>(doc.rounds.size())) continue;
        const CScore& r = doc.rounds[l.round];
        int year = DateKeyYear(r.date);
        if (scope == 1 && year != currentYear) continue;
        if (scope == 2 && year + 1 != currentYear) continue;
        out.push_back(&r);
    }
    // Exchange sort by date key, as the list has always ordered them (equal dates keep the
    // outcome of this exact exchange sequence).
    for (std::size_t i = 0; i < out.size(); ++i)
        for (std::size_t j = i + 1; j < out.size(); ++j)
            if (out[j]->date < out[i]->date) std::swap(out[i], out[j]);
    return out;
}

} // namespace ll
