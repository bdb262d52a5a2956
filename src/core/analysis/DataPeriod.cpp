/*
 * Builds the three-hole table: the first two named halves of each round are cut into three
 * segments of three holes, giving six records in hole order at index k*3 + seg. Each fully played
 * segment adds its score against par, its putts and whether par was kept, and the rows follow the
 * record order because sorting is switched off.
 */
#include "core/analysis/DataPeriod.h"

#include "core/analysis/AnalysisFormat.h"

#include <algorithm>

namespace ll {

using namespace analysis;

CDataPeriod::CDataPeriod(const RoundSet& rounds) {
    SetSortable(false);
    for (const CScore* s : rounds) {
        // Only halves 0 and 1 are read, even when a round has more.
        for (int k = 0; k < 2 && k < s->NumHalves(); ++k) {
            const CScoreHalf& h = s->halves[static_cast<std::size_t>(k)];
            if (!h.IsNamed()) continue;
            for (int seg = 0; seg < 3; ++seg) {
                int strokes = 0, par = 0, putts = 0;
                bool played = true, hasPutts = true;
                // Putts are summed even when negative but only used when every hole of the segment
                // has them.
                for (int i = seg * 3; i < seg * 3 + 3; ++i) {
                    if (!Played(h.strokes[0][i])) played = false;
                    if (h.putts[0][i] < 0) hasPutts = false;
                    strokes += h.strokes[0][i];
                    par += h.par[i];
                    putts += h.putts[0][i];
                }
                if (!played) continue; // a segment without all its strokes says nothing
                Record& r = recs_[static_cast<std::size_t>(k * 3 + seg)];
                // Example: pars 3, 4, 5 with 4, 4, 6 strokes give diff +2, and the segment is not
                // kept.
                int diff = strokes - par;
                ++r.count;
                r.sum += diff;
                r.best = std::min(r.best, diff);
                r.worst = std::max(r.worst, diff);
                if (hasPutts) {
                    ++r.puttCount;
                    r.puttSum += putts;
                }
                // Kept means the segment's strokes are at most its par.
                if (par >= strokes) ++r.kept;
            }
        }
    }
    for (Record& r : recs_) {
        // Averages are in hundredths; a record without segments keeps count 0 and is shown as "*".
        r.average = Avg100(r.sum, r.count);
        r.averagePutts = Avg100(r.puttSum, r.puttCount);
    }

    AddColumn(J("ﾎｰﾙ"), 96, EAlign::Right, true);
    AddColumn(J("平均ｽｺｱ"), 80, EAlign::Right, true);
    AddColumn(J("ﾍﾞｽﾄ"), 64, EAlign::Right, true);
    AddColumn(J("ﾜｰｽﾄ"), 64, EAlign::Right, false);
    AddColumn(J("平均ﾊﾟｯﾄ"), 64, EAlign::Right, true);
    AddColumn(J("ﾊﾟｰｷｰﾌﾟ率"), 76, EAlign::Right, false);
    for (int k = 0; k < 6; ++k) {
        const Record& r = recs_[static_cast<std::size_t>(k)];
        CTableRow row;
        row.itemData = k;
        // Example: k = 5 gives "16H - 18H".
        row.cells.push_back(Fmt("%dH - %dH", k * 3 + 1, k * 3 + 3));
        if (r.count > 0) {
            row.cells.push_back(SignedHundredths(r.average));
            // Best and worst carry a sign, so 0 is shown as "+0".
            for (int v : {r.best, r.worst})
                row.cells.push_back(v < 0 ? Fmt("%d", v) : Fmt("+%d", v));
        } else {
            row.cells.insert(row.cells.end(), {"*", "*", "*"});
        }
        row.cells.push_back(r.puttCount > 0 ? Hundredths(r.averagePutts) : "*");
        row.cells.push_back(r.count > 0 ? Percent(Share(r.kept, r.count)) : "*");
        AddRow(std::move(row));
    }
}

} // namespace ll
