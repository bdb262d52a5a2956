#include "core/whs/WhsHistory.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace ll {
namespace {

// A counted score in play order.
struct CScoreEntry {
    int result = 0; // index into CWhsHistory::rounds
    int differential = 0;
    int adjustment = 0;
};

std::optional<int> LastIndexWhere(const std::vector<CWhsRevision>& revisions, auto pred) {
    auto it = std::partition_point(revisions.begin(), revisions.end(), pred);
    if (it == revisions.begin()) return std::nullopt;
    return std::prev(it)->index;
}

} // namespace

std::optional<int> CWhsHistory::IndexBefore(std::int32_t dateKey) const {
    return LastIndexWhere(revisions, [&](const CWhsRevision& r) { return r.date < dateKey; });
}

std::optional<int> CWhsHistory::IndexAfter(std::int32_t dateKey) const {
    return LastIndexWhere(revisions, [&](const CWhsRevision& r) { return r.date <= dateKey; });
}

CWhsHistory ComputeWhsHistory(const std::vector<CScore>& rounds, const CourseList& courses,
                              std::optional<std::int32_t> asOf) {
    CWhsHistory h;
    const int n = static_cast<int>(rounds.size());
    h.rounds.resize(rounds.size());

    std::unordered_map<std::string_view, const CCourse*> courseOf;
    courseOf.reserve(courses.size());
    for (const CCourse& c : courses)
        courseOf.emplace(c.name, &c); // the first course of a name, as FindCourse
    auto course = [&](const std::string& name) -> const CCourse* {
        auto it = courseOf.find(name);
        return it == courseOf.end() ? nullptr : it->second;
    };

    std::vector<int> order(rounds.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return rounds[static_cast<std::size_t>(a)].date < rounds[static_cast<std::size_t>(b)].date;
    });

    std::vector<CScoreEntry> scores;
    std::optional<int> current;
    // Revisions that may still be the lowest of a window, their indexes rising from the front.
    std::deque<std::pair<std::int64_t, int>> lows;
    std::optional<std::int64_t> lastScoreDay;
    std::vector<int> recordValues;
    recordValues.reserve(kWhsRecordSize);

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
            if (current) {
                out.exceptional = WhsExceptionalReduction(*s.exact, *current);
                if (out.exceptional != 0) {
                    const std::size_t from =
                        scores.size() > kWhsRecordSize ? scores.size() - kWhsRecordSize : 0;
                    for (std::size_t j = from; j < scores.size(); ++j)
                        scores[j].adjustment += out.exceptional;
                }
            }
        }
        if (scored) {
            const std::size_t from =
                scores.size() > kWhsRecordSize ? scores.size() - kWhsRecordSize : 0;
            recordValues.clear();
            for (std::size_t j = from; j < scores.size(); ++j)
                recordValues.push_back(scores[j].differential + scores[j].adjustment);
            if (std::optional<int> computed = WhsIndexFromDifferentials(recordValues)) {
                CWhsRevision rev;
                rev.date = date;
                rev.computed = *computed;
                rev.index = *computed;
                rev.scores = static_cast<int>(scores.size());
                const std::int64_t day = WhsDayNumber(date);
                if (scores.size() >= kWhsRecordSize) {
                    while (!lows.empty() && lastScoreDay &&
                           lows.front().first < *lastScoreDay - 364)
                        lows.pop_front();
                    rev.lowIndex = lows.empty() ? *computed : lows.front().second;
                    const CWhsCapped capped = WhsApplyCaps(*computed, *rev.lowIndex);
                    rev.index = capped.index;
                    rev.cap = capped.cap;
                }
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
            if (!after) out.indexAfter = current;
        }
        i = end;
    }

    // The record as it stands: the most recent 20, and the lowest of them that are used.
    const std::size_t from = scores.size() > kWhsRecordSize ? scores.size() - kWhsRecordSize : 0;
    for (std::size_t j = 0; j < scores.size(); ++j)
        h.rounds[static_cast<std::size_t>(scores[j].result)].adjustment = scores[j].adjustment;
    std::vector<std::size_t> record;
    for (std::size_t j = from; j < scores.size(); ++j) {
        h.rounds[static_cast<std::size_t>(scores[j].result)].inRecord = true;
        record.push_back(j);
    }
    const int lowest = WhsIndexRule(static_cast<int>(record.size())).lowest;
    // Equal differentials: the earlier score is the one marked used.
    std::stable_sort(record.begin(), record.end(), [&](std::size_t a, std::size_t b) {
        return scores[a].differential + scores[a].adjustment <
               scores[b].differential + scores[b].adjustment;
    });
    for (int j = 0; j < lowest; ++j)
        h.rounds[static_cast<std::size_t>(scores[record[static_cast<std::size_t>(j)]].result)]
            .used = true;

    h.scores = static_cast<int>(scores.size());
    h.handicapIndex = current;
    if (!h.revisions.empty()) {
        h.lowHandicapIndex = h.revisions.back().lowIndex;
        h.cap = h.revisions.back().cap;
    }
    return h;
}

} // namespace ll
