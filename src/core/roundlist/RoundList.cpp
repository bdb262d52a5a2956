#include "core/roundlist/RoundList.h"

#include <algorithm>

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
    l.checked =
        saveCheck == 0 || (roundIndex >= 0 && roundIndex < static_cast<int>(doc.rounds.size()) &&
                           doc.rounds[roundIndex].unchecked % 2 == 0);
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

int CRoundList::PositionOfRound(int roundIndex) const {
    for (int i = 0; i < Size(); ++i)
        if (lines[i].round == roundIndex) return i;
    return -1;
}

void CRoundList::SelectAll() {
    for (auto& l : lines)
        l.selected = true;
}

void CRoundList::InvertSelection() {
    for (auto& l : lines)
        l.selected = !l.selected;
}

void CRoundList::ClearSelection() {
    for (auto& l : lines)
        l.selected = false;
}

void CRoundList::SelectOnly(int position) {
    for (int i = 0; i < Size(); ++i)
        lines[i].selected = i == position;
}

bool CRoundList::AnySelected() const {
    return FirstSelected() >= 0;
}

int CRoundList::FirstSelected() const {
    for (int i = 0; i < Size(); ++i)
        if (lines[i].selected) return i;
    return -1;
}

int CRoundList::SetChecks(bool on) {
    bool all = !AnySelected();
    int changed = 0;
    for (auto& l : lines) {
        if (!all && !l.selected) continue;
        if (l.checked != on) ++changed;
        l.checked = on;
    }
    return changed;
}

int CRoundList::CheckedCount() const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [](const CListLine& l) { return l.checked; }));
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
    auto earlier = [](const CScore* a, const CScore* b) { return a->date < b->date; };
    // Already in date order: the exchange sort would exchange nothing.
    if (std::is_sorted(out.begin(), out.end(), earlier)) return out;
    // All dates different: every sort gives the one order the exchange sort gives.
    std::vector<std::int32_t> dates;
    dates.reserve(out.size());
    for (const CScore* r : out)
        dates.push_back(r->date);
    std::sort(dates.begin(), dates.end());
    if (std::adjacent_find(dates.begin(), dates.end()) == dates.end()) {
        std::sort(out.begin(), out.end(), earlier);
        return out;
    }
    // Rounds on the same date: their order is the outcome of this exact exchange sequence.
    for (std::size_t i = 0; i < out.size(); ++i)
        for (std::size_t j = i + 1; j < out.size(); ++j)
            if (out[j]->date < out[i]->date) std::swap(out[i], out[j]);
    return out;
}

} // namespace ll
