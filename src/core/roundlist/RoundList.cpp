#include "core/roundlist/RoundList.h"

#include <limits>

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

namespace {

// The exchange sort "for each i, for each later j, swap when j's date is earlier" gives rounds
// on the same date an order of its own, which the list has always shown. It is quadratic, so
// this computes the same permutation faster:
// - dates already ascending: nothing is exchanged;
// - all dates different: any sort gives the one possible order;
// - dates descending (the list sorted newest first): each pass takes the first round of the
//   earliest date and turns every other date's group left by one, so a group comes out turned
//   by the number of rounds taken before it;
// - otherwise: pass i carries its hand along the chain of "first later round with an earlier
//   date" and moves each link one step along it; a min-tree over the positions finds each link
//   in O(log n) instead of scanning.
class CMinTree {
  public:
    explicit CMinTree(const std::vector<std::int32_t>& keys) {
        size_ = 1;
        while (size_ < keys.size())
            size_ *= 2;
        tree_.assign(2 * size_, std::numeric_limits<std::int32_t>::max());
        for (std::size_t i = 0; i < keys.size(); ++i)
            tree_[size_ + i] = keys[i];
        for (std::size_t i = size_ - 1; i >= 1; --i)
            tree_[i] = std::min(tree_[2 * i], tree_[2 * i + 1]);
    }
    void Set(std::size_t pos, std::int32_t key) {
        std::size_t i = size_ + pos;
        tree_[i] = key;
        for (i /= 2; i >= 1; i /= 2)
            tree_[i] = std::min(tree_[2 * i], tree_[2 * i + 1]);
    }
    // First position at or after `from` whose key is below `key`, or npos.
    std::size_t FirstBelow(std::size_t from, std::int32_t key) const {
        return Find(1, 0, size_, from, key);
    }
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  private:
    std::size_t Find(std::size_t node, std::size_t lo, std::size_t hi, std::size_t from,
                     std::int32_t key) const {
        if (hi <= from || tree_[node] >= key) return npos;
        if (hi - lo == 1) return lo;
        std::size_t mid = (lo + hi) / 2;
        std::size_t r = Find(2 * node, lo, mid, from, key);
        return r != npos ? r : Find(2 * node + 1, mid, hi, from, key);
    }
    std::size_t size_ = 1;
    std::vector<std::int32_t> tree_;
};

} // namespace

void ExchangeSortByDate(std::vector<const CScore*>& rounds) {
    const std::size_t n = rounds.size();
    auto date = [&](std::size_t i) { return rounds[i]->date; };
    bool ascending = true, descending = true;
    for (std::size_t i = 1; i < n; ++i) {
        if (date(i) < date(i - 1)) ascending = false;
        if (date(i) > date(i - 1)) descending = false;
    }
    if (ascending) return;
    if (descending) {
        std::vector<const CScore*> out;
        out.reserve(n);
        std::size_t taken = 0;
        std::size_t end = n;
        while (end > 0) {
            std::size_t begin = end - 1;
            while (begin > 0 && date(begin - 1) == date(end - 1))
                --begin;
            const std::size_t count = end - begin;
            const std::size_t turn = taken % count;
            for (std::size_t k = 0; k < count; ++k)
                out.push_back(rounds[begin + (turn + k) % count]);
            taken += count;
            end = begin;
        }
        rounds = std::move(out);
        return;
    }
    std::vector<std::int32_t> keys(n);
    for (std::size_t i = 0; i < n; ++i)
        keys[i] = date(i);
    std::vector<std::int32_t> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) {
        std::sort(rounds.begin(), rounds.end(),
                  [](const CScore* a, const CScore* b) { return a->date < b->date; });
        return;
    }
    CMinTree tree(keys);
    std::vector<std::size_t> chain;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        chain.assign(1, i);
        for (std::size_t p = i;;) {
            std::size_t q = tree.FirstBelow(p + 1, keys[p]);
            if (q == CMinTree::npos) break;
            chain.push_back(q);
            p = q;
        }
        if (chain.size() == 1) continue;
        // The hand ends at i with the last link; every other link moves to the next one.
        const CScore* last = rounds[chain.back()];
        for (std::size_t t = chain.size() - 1; t > 0; --t) {
            rounds[chain[t]] = rounds[chain[t - 1]];
            keys[chain[t]] = keys[chain[t - 1]];
            tree.Set(chain[t], keys[chain[t]]);
        }
        rounds[i] = last;
        keys[i] = last->date;
        tree.Set(i, keys[i]);
    }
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
    ExchangeSortByDate(out);
    return out;
}

} // namespace ll
