/*
 * Builds the overall table: rounds are split into periods, months of one year or whole years, and
 * each round adds to its period's record and to a total record at index n. COverallPeriods decides
 * the periods once; IndexOf then maps each round's date key to a record and Label names its row.
 * The constructor accumulates counts and sums, finalizes averages and rates, adds the columns,
 * then one row per period plus the total row, and orders them by the period column.
 */
#include "core/analysis/DataOverall.h"

#include "core/analysis/AnalysisFormat.h"
#include "core/analysis/HoleTally.h"
#include "core/text/ReportText.h"

#include <algorithm>
#include <climits>

namespace ll {

using namespace analysis;

namespace {

// MakeDateKey for a year at either end of the date-key range: the key is held to that range.
int ClampedDateKey(long long year, int month, int day) {
    // Example: for year y, (y, 1, 1) gives y*372 and (y, 12, 31) gives y*372 + 371, so the widened
    // range covers every key of that year. The product is taken in long long and clamped, so an
    // extreme year cannot overflow int.
    const long long key = year * 372 + month * 31 + day - 32;
    return static_cast<int>(std::clamp<long long>(key, INT_MIN, INT_MAX));
}

} // namespace

COverallPeriods COverallPeriods::Of(const RoundSet& rounds, int scope) {
    COverallPeriods p;
    // An empty set leaves any false and count 0, so the table gets only the total row.
    if (rounds.empty()) return p;
    p.any = true;
    // The range ends come from the first and last round in the set's own order.
    p.first = rounds.front()->date;
    p.last = rounds.back()->date;
    if (scope == 1 || scope == 2) {
        p.first = ClampedDateKey(DateKeyYear(p.first), 1, 1);
        p.last = ClampedDateKey(DateKeyYear(p.last), 12, 31);
    }
    p.firstYear = DateKeyYear(p.first);
    p.firstMonth = DateKeyMonth(p.first);
    p.yearMode = DateKeyYear(p.last) != p.firstYear;
    // Example: rounds from month 3 to month 7 of one year give span 5 and the periods months 3..7,
    // whether or not each holds a round. The difference is taken in long long so it cannot
    // overflow.
    const long long span = p.yearMode
                               ? static_cast<long long>(DateKeyYear(p.last)) - p.firstYear + 1
                               : static_cast<long long>(DateKeyMonth(p.last)) - p.firstMonth + 1;
    // A span of zero or less, or above kMaxSpan, falls through to listing only the periods that
    // hold rounds.
    if (span >= 1 && span <= kMaxSpan) {
        p.count = static_cast<int>(span);
        return p;
    }
    // Only the periods that hold rounds, in ascending order.
    for (const CScore* s : rounds)
        p.present.push_back(p.yearMode ? DateKeyYear(s->date) : DateKeyMonth(s->date));
    // Sorting then erasing adjacent duplicates leaves each value once, ascending, which IndexOf's
    // binary search relies on.
    std::sort(p.present.begin(), p.present.end());
    p.present.erase(std::unique(p.present.begin(), p.present.end()), p.present.end());
    p.count = static_cast<int>(p.present.size());
    return p;
}

// Without present, the index is the offset from the first period and may fall outside 0..count-1,
// which the constructor checks; with present, an unlisted value gives -1.
int COverallPeriods::IndexOf(int dateKey) const {
    const int v = yearMode ? DateKeyYear(dateKey) : DateKeyMonth(dateKey);
    if (present.empty()) return v - (yearMode ? firstYear : firstMonth);
    auto it = std::lower_bound(present.begin(), present.end(), v);
    return it != present.end() && *it == v ? static_cast<int>(it - present.begin()) : -1;
}

// k must be in 0..count-1; with present it indexes that list directly.
int COverallPeriods::Value(int k) const {
    if (!present.empty()) return present[static_cast<std::size_t>(k)];
    return (yearMode ? firstYear : firstMonth) + k;
}

std::string COverallPeriods::Label(int k) const {
    return yearMode ? JFmt("%d年", Value(k)) : JFmt("%d月", Value(k));
}

CDataOverall::CDataOverall(const RoundSet& rounds, int scope, bool dateDir) {
    periods_ = COverallPeriods::Of(rounds, scope);
    const int n = periods_.count;
    // n period records plus the total at index n.
    recs_.resize(static_cast<std::size_t>(n) + 1);
    for (const CScore* s : rounds) {
        int k = periods_.IndexOf(s->date);
        // Every round reaches the total; it reaches a period record only when its index is in
        // range.
        Record* targets[2] = {&recs_[static_cast<std::size_t>(n)], nullptr};
        if (k >= 0 && k < n) targets[1] = &recs_[static_cast<std::size_t>(k)];
        int v72 = s->Score72();
        int putts = s->Putt18(), keep = s->ParKeepRate(), on = s->ParOnRate();
        int fw = s->FairwayKeepRate();
        int points = s->TotalPoints();
        // The round's half and hole tallies, taken once for both records.
        int halves = 0, bestHalf = INT_MAX, worstHalf = INT_MIN;
        CHoleTally holes; // its missed and recovered greens
        int bunkerHoles = 0, saved = 0;
        if (v72 != -1) {
            for (const CScoreHalf& h : s->halves) {
                int t = h.strokesTotal[0];
                // Unnamed halves and totals of -1 are skipped; if none count, bestHalf and
                // worstHalf keep their extremes, which the records ignore because halves is 0.
                if (!h.IsNamed() || t == -1) continue;
                ++halves;
                bestHalf = std::min(bestHalf, t);
                worstHalf = std::max(worstHalf, t);
            }
            ForEachHole(*s, [&](const CScoreHalf& h, int, int i) {
                if (Played(h.strokes[0][i])) holes.Add(h, i);
                const int b = h.bunker[i];
                // Any positive bunker value counts a bunker hole, but only the value 1 counts as
                // saved; sandRate is their share.
                bunkerHoles += b > 0;
                saved += b == 1;
            });
        }
        for (Record* r : targets) {
            if (!r) continue;
            // rounds counts every round, count only those with a par-72 score; putts, rates, fees
            // and points each keep a count or flag of their own.
            ++r->rounds;
            if (v72 != -1) {
                ++r->count;
                r->sum += v72;
                r->best = std::min(r->best, v72);
                r->worst = std::max(r->worst, v72);
                r->halves += halves;
                if (halves > 0) {
                    r->bestHalf = std::min(r->bestHalf, bestHalf);
                    r->worstHalf = std::max(r->worstHalf, worstHalf);
                }
                r->missed += holes.missed;
                r->recovered += holes.recovered;
                r->bunkerHoles += bunkerHoles;
                r->saved += saved;
            }
            if (putts != -1) {
                ++r->puttCount;
                r->puttSum += putts;
            }
            if (keep != -1) {
                ++r->keepCount;
                r->keepSum += keep;
            }
            if (on != -1) {
                ++r->onCount;
                r->onSum += on;
            }
            if (fw != -1) {
                ++r->fairwayCount;
                r->fairwaySum += fw;
            }
            // kNoAmount marks a missing fee or point total; hasFee and hasPoints tell a record
            // with none from a zero sum.
            if (s->playFee != kNoAmount) {
                r->hasFee = true;
                r->fee += s->playFee;
            }
            if (points != kNoAmount) {
                r->hasPoints = true;
                r->points += points;
            }
        }
    }
    for (Record& r : recs_) {
        // Averages are in hundredths; each rate keeps -1 when nothing fed it, which the rows show
        // as "*".
        r.average = Avg100(r.sum, r.count);
        r.averagePutts = Avg100(r.puttSum, r.puttCount);
        if (r.keepCount > 0) r.keepRate = static_cast<int>(Avg1(r.keepSum, r.keepCount));
        if (r.onCount > 0) r.onRate = static_cast<int>(Avg1(r.onSum, r.onCount));
        if (r.fairwayCount > 0)
            r.fairwayRate = static_cast<int>(Avg1(r.fairwaySum, r.fairwayCount));
        if (r.missed > 0) r.recoveryRate = Share(r.recovered, r.missed);
        if (r.bunkerHoles > 0) r.sandRate = Share(r.saved, r.bunkerHoles);
    }

    // Column order must follow the cell order pushed below.
    AddColumn(J("期間"), 48, EAlign::Right, true);
    AddColumn(J("ﾗｳﾝﾄﾞ"), 44, EAlign::Right, false);
    AddColumn(J("平均ｽｺｱ"), 60, EAlign::Right, true);
    AddColumn(J("ﾍﾞｽﾄ"), 42, EAlign::Right, true);
    AddColumn(J("ﾜｰｽﾄ"), 42, EAlign::Right, false);
    AddColumn(J("ﾍﾞｽﾄﾊｰﾌ"), 42, EAlign::Right, true);
    AddColumn(J("ﾜｰｽﾄﾊｰﾌ"), 42, EAlign::Right, false);
    AddColumn(J("平均ﾊﾟｯﾄ"), 60, EAlign::Right, true);
    AddColumn(J("ﾊﾟｰｷｰﾌﾟ率"), 70, EAlign::Right, false);
    AddColumn(J("ﾊﾟｰｵﾝ率"), 60, EAlign::Right, false);
    AddColumn(J("ﾘｶﾊﾞﾘｰ率"), 64, EAlign::Right, false);
    AddColumn(J("FWｷｰﾌﾟ率"), 70, EAlign::Right, false);
    AddColumn(J("ｻﾝﾄﾞｾｰﾌﾞ率"), 74, EAlign::Right, false);
    AddColumn(J("ﾌﾟﾚｲ代"), 64, EAlign::Right, false);
    AddColumn(J("ﾎﾟｲﾝﾄ"), 56, EAlign::Right, false);

    for (int k = 0; k <= n; ++k) {
        const Record& r = recs_[static_cast<std::size_t>(k)];
        bool total = k == n;
        CTableRow row;
        row.itemData = k;
        row.cells.push_back(total ? J("■全体") : periods_.Label(k));
        // The total row keys 0 and periods k + 1, or n - k for years when dateDir is set. Example:
        // three years with dateDir give keys 3, 2, 1, so ascending order puts the newest year
        // first, after the total row.
        std::int64_t key0 = total ? 0 : (periods_.yearMode && dateDir ? n - k : k + 1);
        row.keys.push_back(KeyOf(key0));
        row.cells.push_back(Fmt("%d", r.rounds));
        // A row without rounds gets only its period and round cells, and its round key sorts last.
        row.keys.push_back(r.rounds > 0 ? KeyOf(r.rounds) : KeyLast());
        if (r.rounds > 0) {
            // Score-based cells show "*" and sort last unless the record has a scored round.
            auto add = [&](bool has, std::string text, std::int64_t v) {
                row.cells.push_back(has ? std::move(text) : std::string("*"));
                row.keys.push_back(has && r.count > 0 ? KeyOf(v) : KeyLast());
            };
            bool c = r.count > 0;
            add(c, Hundredths(r.average), r.average);
            add(c, Fmt("%d", r.best), r.best);
            add(c, Fmt("%d", r.worst), r.worst);
            add(c && r.halves > 0, Fmt("%d", r.bestHalf), r.bestHalf);
            add(c && r.halves > 0, Fmt("%d", r.worstHalf), r.worstHalf);
            // The columns below do not depend on the par-72 score; they sort by their own data.
            auto addOwn = [&](bool has, std::string text, std::int64_t v) {
                row.cells.push_back(has ? std::move(text) : std::string("*"));
                row.keys.push_back(has ? KeyOf(v) : KeyLast());
            };
            addOwn(r.puttCount > 0, Hundredths(r.averagePutts), r.averagePutts);
            // A negative rate means no data and is shown as "*" and sorted last.
            for (int rate : {r.keepRate, r.onRate, r.recoveryRate, r.fairwayRate, r.sandRate})
                addOwn(rate >= 0, Percent(rate), rate);
            addOwn(r.hasFee, text::ThousandsSeparated(r.fee), r.fee);
            addOwn(r.hasPoints, text::ThousandsSeparated(r.points), r.points);
        }
        AddRow(std::move(row));
    }
    // Rows are ordered once by the period key, then the sort state is set directly to column 0.
    StableSort(0, true);
    sort_ = CSortState{0, false};
}

} // namespace ll
