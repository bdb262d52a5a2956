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

// Counts over positions 0..n-1: add one at a position, count those before a position, find the
// k-th position still counted.
class CFenwick {
  public:
    explicit CFenwick(std::size_t n) : tree_(n + 1, 0) {}
    void Add(std::size_t pos, int delta) {
        for (std::size_t i = pos + 1; i < tree_.size(); i += i & (~i + 1))
            tree_[i] += delta;
    }
    // How many are counted at positions before pos.
    int Before(std::size_t pos) const {
        int sum = 0;
        for (std::size_t i = pos; i > 0; i -= i & (~i + 1))
            sum += tree_[i];
        return sum;
    }
    // The position of the k-th (0-based) counted one; the counts must all be 0 or 1.
    std::size_t Find(int k) const {
        std::size_t pos = 0;
        std::size_t step = 1;
        while (step * 2 < tree_.size())
            step *= 2;
        for (; step > 0; step /= 2) {
            if (pos + step < tree_.size() && tree_[pos + step] <= k) {
                pos += step;
                k -= tree_[pos];
            }
        }
        return pos; // 1-based pos + 1 is the answer's index; as 0-based this is pos
    }

  private:
    std::vector<int> tree_;
};

} // namespace

// The exchange sort "for each i, for each later j, swap when j's date is earlier" gives rounds
// on the same date an order of its own, which the list has always shown. It is quadratic; this
// gives the same order in O(n log n), one date at a time from the earliest:
// - The rounds of dates up to d come out in the order the exchange sort gives the list of just
//   those rounds (the later dates never change their relative order), so date d's group is the
//   latest date of such a list.
// - In that list, a round of the latest date moves only when it stands where a pass starts: the
//   pass carries it over the run of latest-date rounds behind it and leaves it at the end of the
//   run. From the group's first round on, every pass starts on that run, so the run is a queue
//   that turns head to tail once for each earlier-dated round behind the group's first round,
//   and each further round of the group joins its tail once the run has passed the
//   earlier-dated rounds in front of it.
// - The turning queue is a ring with a head; a round joining goes just before the head. The
//   place each joins at is known in advance, so a count over free places, filled from the last
//   joiner back, gives the final ring.
void ExchangeSortByDate(std::vector<const CScore*>& rounds) {
    const std::size_t n = rounds.size();
    if (n < 2) return;
    bool ascending = true;
    for (std::size_t i = 1; i < n && ascending; ++i)
        ascending = rounds[i]->date >= rounds[i - 1]->date;
    if (ascending) return;

    // Positions grouped by date, dates ascending, positions ascending within a date.
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return rounds[a]->date < rounds[b]->date;
    });

    std::vector<const CScore*> out;
    out.reserve(n);
    CFenwick earlier(n); // positions of the rounds of the dates already done
    int earlierCount = 0;
    std::vector<std::size_t> joinAt;
    std::vector<const CScore*> ring;
    for (std::size_t g = 0; g < n;) {
        std::size_t end = g;
        while (end < n && rounds[order[end]]->date == rounds[order[g]]->date)
            ++end;
        const std::size_t c = end - g;
        const int before = earlier.Before(order[g]);
        // Where each round joins the ring, and where the head ends.
        joinAt.assign(c, 0);
        std::size_t head = 0;
        long long turned = 0;
        for (std::size_t j = 0; j < c; ++j) {
            const long long passed = earlier.Before(order[g + j]) - before;
            if (j > 0) {
                head = static_cast<std::size_t>((static_cast<long long>(head) + passed - turned) %
                                                static_cast<long long>(j));
                joinAt[j] = head;
                ++head;
            }
            turned = passed;
        }
        const long long behind = earlierCount - before;
        head = static_cast<std::size_t>((static_cast<long long>(head) + behind - turned) %
                                        static_cast<long long>(c));
        // The final ring: the last joiner takes its place among all free places, and so on back.
        ring.assign(c, nullptr);
        CFenwick free(c);
        for (std::size_t k = 0; k < c; ++k)
            free.Add(k, 1);
        for (std::size_t j = c; j-- > 0;) {
            const std::size_t at = free.Find(static_cast<int>(joinAt[j]));
            ring[at] = rounds[order[g + j]];
            free.Add(at, -1);
        }
        for (std::size_t k = 0; k < c; ++k)
            out.push_back(ring[(head + k) % c]);
        for (std::size_t j = g; j < end; ++j)
            earlier.Add(order[j], 1);
        earlierCount += static_cast<int>(c);
        g = end;
    }
    rounds = std::move(out);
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
