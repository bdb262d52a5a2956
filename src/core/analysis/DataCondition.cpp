/*
 * Buckets rounds by weather code or calendar month and accumulates each bucket's par-72 scores,
 * 18-hole putts and per-hole tally. Tally does the counting alone. The constructor calls it and
 * then renders one fixed row per bucket, including buckets with no rounds. Sorting is switched off
 * so the rows stay in code or month order.
 */
#include "core/analysis/DataCondition.h"

#include "core/analysis/AnalysisFormat.h"

#include <algorithm>

namespace ll {

using namespace analysis;

std::vector<CDataCondition::Record> CDataCondition::Tally(const RoundSet& rounds, bool season) {
    // Holds 12 month buckets or 7 weather buckets.
    std::vector<Record> recs(season ? 12 : 7);
    for (const CScore* s : rounds) {
        int v = s->Score72();
        // A round without a par-72 score is skipped entirely, so its putts and holes are not
        // counted either.
        if (v == -1) continue;
        // Months 1 to 12 become indexes 0 to 11. Any code outside the range is dropped by the next
        // check.
        int k = season ? DateKeyMonth(s->date) - 1 : s->weather;
        if (k < 0 || k >= static_cast<int>(recs.size())) continue;
        Record& r = recs[static_cast<std::size_t>(k)];
        ++r.count;
        r.sum += v;
        r.best = std::min(r.best, v);
        r.worst = std::max(r.worst, v);
        int p = s->Putt18();
        if (p != -1) {
            ++r.puttCount;
            r.puttSum += p;
        }
        // Only holes whose strokes count as played enter the rate tally.
        ForEachHole(*s, [&](const CScoreHalf& h, int, int i) {
            if (Played(h.strokes[0][i])) r.tally.Add(h, i);
        });
    }
    for (Record& r : recs) {
        r.average = Avg100(r.sum, r.count);
        r.averagePutts = Avg100(r.puttSum, r.puttCount);
    }
    return recs;
}

CDataCondition::CDataCondition(const RoundSet& rounds, bool season) {
    SetSortable(false);
    recs_ = Tally(rounds, season);
    AddColumn(season ? J("季節") : J("天候"), 72, EAlign::Right, true);
    AddColumn(J("ﾗｳﾝﾄﾞ"), 56, EAlign::Right, false);
    AddColumn(J("平均ｽｺｱ"), 64, EAlign::Right, true);
    AddColumn(J("ﾍﾞｽﾄ"), 48, EAlign::Right, true);
    AddColumn(J("ﾜｰｽﾄ"), 48, EAlign::Right, false);
    AddColumn(J("平均ﾊﾟｯﾄ"), 64, EAlign::Right, true);
    AddColumn(J("ﾊﾟｰｷｰﾌﾟ率"), 76, EAlign::Right, false);
    AddColumn(J("ﾊﾟｰｵﾝ率"), 72, EAlign::Right, false);
    AddColumn(J("ﾘｶﾊﾞﾘｰ率"), 72, EAlign::Right, false);
    for (std::size_t k = 0; k < recs_.size(); ++k) {
        const Record& r = recs_[k];
        CTableRow row;
        row.itemData = static_cast<int>(k);
        row.cells.push_back(season ? JFmt("%d月", static_cast<int>(k) + 1)
                                   : WeatherName(static_cast<int>(k)));
        row.cells.push_back(Fmt("%d", r.count));
        // An empty bucket keeps best at 1000 and worst at 0, so asterisks are shown instead.
        if (r.count > 0) {
            row.cells.push_back(Hundredths(r.average));
            row.cells.push_back(Fmt("%d", r.best));
            row.cells.push_back(Fmt("%d", r.worst));
        } else {
            row.cells.insert(row.cells.end(), {"*", "*", "*"});
        }
        // Putts are averaged over only the rounds that have an 18-hole putt count, which may be
        // fewer than count.
        row.cells.push_back(r.puttCount > 0 ? Hundredths(r.averagePutts) : "*");
        row.cells.push_back(CHoleTally::RateText(r.tally.ParKeepRate()));
        row.cells.push_back(CHoleTally::RateText(r.tally.ParOnRate()));
        row.cells.push_back(CHoleTally::RateText(r.tally.RecoveryRate()));
        AddRow(std::move(row));
    }
}

} // namespace ll
