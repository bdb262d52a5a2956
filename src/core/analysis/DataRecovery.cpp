/*
 * Builds the recovery table: one record per course plus a summary record at index C, filled from
 * each round's recovery rate and a per-hole tally of missed and hit greens. The constructor runs
 * in a fixed order: accumulate, derive averages, add columns, add rows, sort. CaptionsOf and
 * BarsOf later read the finished records by row item.
 */
#include "core/analysis/DataRecovery.h"

#include "core/analysis/DataPutt.h"

#include <algorithm>

namespace ll {

using namespace analysis;

CDataRecovery::CDataRecovery(const RoundSet& rounds, const CourseList& courses)
    : CCourseTable(courses) {
    const int C = NumCourses();
    recs_.resize(static_cast<std::size_t>(C) + 1);
    for (const CScore* s : rounds) {
        int c = CourseOf(*s);
        // Only a positive rate counts the round, and only the low 16 bits of it feed best and
        // worst.
        int rr = s->RecoveryRate();
        if (rr > 0) { // at least one missed green
            int v = rr & 0xFFFF;
            ForCourseAndSummary(recs_, c, [&](Record& r) {
                ++r.count;
                // Best is the highest rate and worst the lowest, matching the starting values of 0
                // and 1000.
                r.best = std::max(r.best, v);
                r.worst = std::min(r.worst, v);
            });
        }
        // The round's holes are tallied once, without branches, and added to both records.
        int missed = 0, recovered = 0;
        std::array<int, 2> holes{};
        std::array<std::array<int, 5>, 2> putts{};
        ForEachHole(*s, [&](const CScoreHalf& h, int, int i) {
            const int par = h.par[i], st = h.strokes[0][i], pt = h.putts[0][i];
            const int counts = (pt >= 0) & Played(st);
            // A green is hit when strokes before putting are at most par − 2: par 4, 5 strokes, 2
            // putts gives 3, a miss; 4 strokes with 1 putt also misses but recovers since 4 ≤ par.
            const int on = st - pt <= par - 2;
            const int miss = counts & !on;
            missed += miss;
            recovered += miss & (st <= par);
            holes[static_cast<std::size_t>(on)] += counts;
            // Unplayed holes still compute an index but add zero; 4 or more putts share class 4.
            putts[static_cast<std::size_t>(on)][static_cast<std::size_t>(std::clamp(pt, 0, 4))] +=
                counts;
        });
        ForCourseAndSummary(recs_, c, [&](Record& r) {
            r.missed += missed;
            r.recovered += recovered;
            AddEach(r.holes, holes);
            AddEach(r.putts, putts);
        });
    }
    for (Record& r : recs_) {
        // For example 3 recovered of 12 missed gives a quarter; rows with no missed green keep 0.
        if (r.missed > 0) r.average = Share(r.recovered, r.missed);
        // Classes {0,2,5,1,0} over 8 holes give 15 putts, an average of 1875 thousandths.
        for (int g = 0; g < 2; ++g)
            r.averagePutts[g] = AveragePutts(r.putts[g], r.holes[g]);
    }

    static const std::array<std::string, 2> kGroups = {J("ﾘｶﾊﾞﾘｰ"), J("ﾊﾟｰｵﾝ")};
    AddNameAndCountColumns(44);
    AddColumn(J("平均"), 48, EAlign::Right, false);
    AddColumn(J("ﾍﾞｽﾄ"), 42, EAlign::Right, false);
    AddColumn(J("ﾜｰｽﾄ"), 42, EAlign::Right, true);
    for (const auto& g : kGroups)
        AddColumn(JFmt("%s平均ﾊﾟｯﾄ", g.c_str()), 100, EAlign::Right, true);
    for (const auto& g : kGroups)
        for (int k = 0; k < 5; ++k)
            AddColumn(Fmt("%s %s", g.c_str(), PuttClassName(k).c_str()), 92, EAlign::Right, false);

    for (int i = 0; i <= C; ++i) {
        const Record& r = recs_[static_cast<std::size_t>(i)];
        std::vector<std::string> cells = {Percent(r.average), Percent(r.best), Percent(r.worst)};
        std::vector<CSortKey> keys = {KeyOf(r.average), KeyOf(r.best), KeyOf(r.worst)};
        for (int g = 0; g < 2; ++g) {
            cells.push_back(PuttThousandths(r.averagePutts[g]));
            // A group without holes averages 0 and is sorted last rather than as the smallest
            // value.
            keys.push_back(r.averagePutts[g] == 0 ? KeyLast() : KeyOf(r.averagePutts[g]));
        }
        for (int g = 0; g < 2; ++g)
            for (int k = 0; k < 5; ++k) {
                cells.push_back(ShareCell(r.putts[g][k], r.holes[g]));
                keys.push_back(KeyOf(Share(r.putts[g][k], r.holes[g])));
            }
        AddRecordRow(i, r.count, std::move(cells), std::move(keys));
    }
    InitialSort();
}

std::vector<std::string> CDataRecovery::CaptionsOf(int item) const {
    // Items run from 0 to C, the last being the summary row; any other item gets no captions.
    if (item < 0 || item >= static_cast<int>(recs_.size())) return {};
    const Record& r = recs_[static_cast<std::size_t>(item)];
    return {JFmt("ﾊﾟｰｵﾝしなかった時のﾊﾟｯﾄ数 : 平均 %s", Thousandths(r.averagePutts[0]).c_str()),
            JFmt("ﾊﾟｰｵﾝした時のﾊﾟｯﾄ数 : 平均 %s", Thousandths(r.averagePutts[1]).c_str())};
}

std::vector<CBarData> CDataRecovery::BarsOf(int item) const {
    if (item < 0 || item >= static_cast<int>(recs_.size())) return {};
    const Record& r = recs_[static_cast<std::size_t>(item)];
    return {PuttClassBar(r.putts[0], r.holes[0]), PuttClassBar(r.putts[1], r.holes[1])};
}

} // namespace ll
