/*
 * Replays the rounds day by day to rebuild the index history. A date-sorted order of round indexes
 * drives the loop. Each round of a day is scored with the index in effect before that day, and
 * counted scores are appended to scores and enter CRecord, which keeps the most recent 20 sorted
 * by adjusted differential. After a day with a counted score, the record's index becomes a
 * revision, capped once 20 scores exist against the lowest recent revision kept in the lows deque.
 * At the end, each round's adjustment, record membership and use are copied from the final state.
 */
#include "core/whs/WhsHistory.h"

#include <algorithm>
#include <array>
#include <deque>
#include <numeric>
#include <span>
#include <string_view>
#include <unordered_map>

namespace ll {
namespace {

// A counted score in play order.
struct CScoreEntry {
    // The round's index in the document and in CWhsHistory::rounds alike.
    int result = 0; // index into CWhsHistory::rounds
    int differential = 0;
    // The sum of the exceptional reductions applied to it while in the record.
    int adjustment = 0;
};

// The scoring record: the most recent 20 scores, kept in the order of their differentials with
// the reductions they carry (equal ones: the earlier score first), so that the lowest stand at
// the front without a sort on every revision. A reduction lowers all of them alike, which
// keeps the order.
class CRecord {
  public:
    // Holds a reference to scores; Enter must follow each push_back to it.
    explicit CRecord(std::vector<CScoreEntry>& scores) : scores_(scores) {}

    // The score just appended to scores enters; the oldest leaves when there are 20.
    void Enter() {
        const int j = static_cast<int>(scores_.size()) - 1;
        // When the record is full, the score that falls out is j - 20: the 21st score, j = 20,
        // removes score 0.
        if (sorted_.size() == kWhsRecordSize)
            std::erase_if(sorted_, [&](const CItem& e) { return e.score == j - kWhsRecordSize; });
        const CItem item{Value(j), j};
        // CItem compares by value, then score index, so upper_bound puts an equal differential
        // after the earlier score.
        sorted_.insert(std::upper_bound(sorted_.begin(), sorted_.end(), item), item);
    }
    void Reduce(int by) {
        for (CItem& e : sorted_) {
            e.value += by;
            // Only scores in the record take the reduction; the adjustment stays with a score
            // after it leaves.
            scores_[static_cast<std::size_t>(e.score)].adjustment += by;
        }
    }
    std::optional<int> Index() const {
        // sorted_ holds at most 20 items, so a fixed array of the record size suffices; only the
        // filled prefix is passed, lowest first.
        std::array<int, kWhsRecordSize> values{};
        for (std::size_t i = 0; i < sorted_.size(); ++i)
            values[i] = sorted_[i].value;
        return WhsIndexFromLowest(std::span<const int>(values.data(), sorted_.size()));
    }
    // The scores (indexes into scores) that make the index.
    std::vector<int> Used() const {
        std::vector<int> used;
        // WhsIndexRule gives how many of the lowest count for this record size, and the front of
        // sorted_ holds exactly those.
        const int lowest = WhsIndexRule(static_cast<int>(sorted_.size())).lowest;
        for (int i = 0; i < lowest; ++i)
            used.push_back(sorted_[static_cast<std::size_t>(i)].score);
        return used;
    }

  private:
    struct CItem {
        int value;
        int score;
        auto operator<=>(const CItem&) const = default;
    };
    int Value(int j) const {
        const CScoreEntry& e = scores_[static_cast<std::size_t>(j)];
        return e.differential + e.adjustment;
    }
    std::vector<CScoreEntry>& scores_;
    std::vector<CItem> sorted_;
};

std::optional<int> LastIndexWhere(const std::vector<CWhsRevision>& revisions, auto pred) {
    // revisions must be date-sorted so that pred holds on a prefix; the result is the last
    // revision of that prefix, or none when the prefix is empty.
    auto it = std::partition_point(revisions.begin(), revisions.end(), pred);
    if (it == revisions.begin()) return std::nullopt;
    return std::prev(it)->index;
}

} // namespace

std::optional<int> CWhsHistory::IndexBefore(std::int32_t dateKey) const {
    // Strictly before the day: the day's own revision is not yet in effect.
    return LastIndexWhere(revisions, [&](const CWhsRevision& r) { return r.date < dateKey; });
}

std::optional<int> CWhsHistory::IndexAfter(std::int32_t dateKey) const {
    return LastIndexWhere(revisions, [&](const CWhsRevision& r) { return r.date <= dateKey; });
}

CWhsHistory ComputeWhsHistory(const std::vector<CScore>& rounds, const CourseList& courses,
                              std::optional<std::int32_t> asOf, int leaveOut) {
    CWhsHistory h;
    const int n = static_cast<int>(rounds.size());
    h.rounds.resize(rounds.size());

    // Keys view the course names, so courses must outlive the lookup; emplace keeps the first
    // course of a repeated name.
    std::unordered_map<std::string_view, const CCourse*> courseOf;
    courseOf.reserve(courses.size());
    for (const CCourse& c : courses)
        courseOf.emplace(c.name, &c); // the first course of a name, as FindCourse
    auto course = [&](std::string_view name) -> const CCourse* {
        auto it = courseOf.find(name);
        return it == courseOf.end() ? nullptr : it->second;
    };

    std::vector<int> order(rounds.size());
    std::iota(order.begin(), order.end(), 0);
    auto earlier = [&](int a, int b) {
        return rounds[static_cast<std::size_t>(a)].date < rounds[static_cast<std::size_t>(b)].date;
    };
    // The document keeps its rounds by date; sort only when it does not.
    if (!std::is_sorted(order.begin(), order.end(), earlier))
        std::stable_sort(order.begin(), order.end(), earlier);

    std::vector<CScoreEntry> scores;
    std::optional<int> current;
    // Revisions that may still be the lowest of a window, their indexes rising from the front.
    std::deque<std::pair<std::int64_t, int>> lows;
    std::optional<std::int64_t> lastScoreDay;
    CRecord record(scores);

    for (int i = 0; i < n;) {
        const std::int32_t date =
            rounds[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])].date;
        int end = i;
        while (end < n &&
               rounds[static_cast<std::size_t>(order[static_cast<std::size_t>(end)])].date == date)
            ++end;
        const bool after = asOf && date > *asOf;
        bool scored = false;
        for (int k = i; k < end; ++k) {
            const int r = order[static_cast<std::size_t>(k)];
            const CScore& round = rounds[static_cast<std::size_t>(r)];
            CWhsRoundResult& out = h.rounds[static_cast<std::size_t>(r)];
            out.round = r;
            out.date = date;
            if (after) {
                out.reason = EWhsReason::AfterAsOf;
                continue;
            }
            if (r == leaveOut) {
                out.reason = EWhsReason::NotCounted;
                continue;
            }
            // current is the index after the previous scored day, so every round of one day is
            // scored against the same index.
            const CWhsRoundScore s = WhsScoreRound(round, course(round.course), current);
            out.reason = s.reason;
            out.holes = s.holes;
            out.rating = s.rating;
            out.slope = s.slope;
            out.par = s.par;
            out.pcc = s.pcc;
            out.indexInEffect = s.indexInEffect;
            out.courseHandicap = s.courseHandicap;
            out.adjustedGross = s.adjustedGross;
            out.differential = s.differential;
            if (!s.Counts()) continue;
            scored = true;
            scores.push_back({r, *s.differential, 0});
            record.Enter();
            if (current) {
                // Judged against the index in effect from the unrounded differential, and only
                // once an index exists; the reduction falls on the whole record, this score
                // included, since it has just entered.
                out.exceptional = WhsExceptionalReduction(*s.exact, *current);
                if (out.exceptional != 0) record.Reduce(out.exceptional);
            }
        }
        if (scored) {
            // When the record yields no index the day makes no revision, though its date still
            // sets lastScoreDay.
            if (std::optional<int> computed = record.Index()) {
                CWhsRevision rev;
                rev.date = date;
                rev.computed = *computed;
                rev.index = *computed;
                rev.scores = static_cast<int>(scores.size());
                const std::int64_t day = WhsDayNumber(date);
                if (scores.size() >= kWhsRecordSize) {
                    // lastScoreDay is still the previous scored day: with it at day 1000,
                    // revisions before day 636 leave. Today's revision is not yet in lows, so it
                    // is not its own low.
                    while (!lows.empty() && lastScoreDay &&
                           lows.front().first < *lastScoreDay - 364)
                        lows.pop_front();
                    rev.lowIndex = lows.empty() ? *computed : lows.front().second;
                    const CWhsCapped capped = WhsApplyCaps(*computed, *rev.lowIndex);
                    rev.index = capped.index;
                    rev.cap = capped.cap;
                }
                // An older revision at or above the new index can never again be the lowest while
                // the new one is in the window.
                while (!lows.empty() && lows.back().second >= rev.index)
                    lows.pop_back();
                lows.emplace_back(day, rev.index);
                current = rev.index;
                h.revisions.push_back(rev);
            }
            lastScoreDay = WhsDayNumber(date);
        }
        for (int k = i; k < end; ++k) {
            CWhsRoundResult& out =
                h.rounds[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
            // Counted and uncounted rounds of the day alike get the index after the day; rounds
            // after asOf keep none.
            if (!after) out.indexAfter = current;
        }
        i = end;
    }

    // The record as it stands: the most recent 20, and the lowest of them that are used (equal
    // differentials: the earlier score).
    const std::size_t from = scores.size() > kWhsRecordSize ? scores.size() - kWhsRecordSize : 0;
    // Scores that left the record keep the adjustment they had when they left.
    for (std::size_t j = 0; j < scores.size(); ++j)
        h.rounds[static_cast<std::size_t>(scores[j].result)].adjustment = scores[j].adjustment;
    for (std::size_t j = from; j < scores.size(); ++j)
        h.rounds[static_cast<std::size_t>(scores[j].result)].inRecord = true;
    // Used gives indexes into scores, mapped here to document rounds.
    for (int j : record.Used())
        h.rounds[static_cast<std::size_t>(scores[static_cast<std::size_t>(j)].result)].used = true;

    h.scores = static_cast<int>(scores.size());
    h.handicapIndex = current;
    if (!h.revisions.empty()) {
        h.lowHandicapIndex = h.revisions.back().lowIndex;
        h.cap = h.revisions.back().cap;
    }
    return h;
}

} // namespace ll
