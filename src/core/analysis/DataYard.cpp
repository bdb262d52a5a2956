/*
 * Builds the yardage table: each played hole with a known par and yardage goes into one of twelve
 * records, par-major with four yardage bands per par. Then one row is written per record, plus a
 * blank row after each par. Sorting is switched off so this par and band order stays as built.
 */
#include "core/analysis/DataYard.h"

#include "core/analysis/AnalysisFormat.h"

#include <algorithm>

namespace ll {

using namespace analysis;

const std::array<int, 3>& CDataYard::Limits(int p) {
    static const std::array<std::array<int, 3>, 3> kLimits = {
        {{120, 160, 200}, {300, 350, 400}, {500, 530, 560}}};
    // p must be 0, 1 or 2; the index is not checked.
    return kLimits[static_cast<std::size_t>(p)];
}

int CDataYard::Band(int p, int yards) {
    int b = 0;
    // Counts the limits at or below the yardage: a par 4 of 349 yards passes 300 only, band 1; 400
    // yards passes all three, band 3.
    for (int l : Limits(p))
        if (l <= yards) ++b;
    return b;
}

CDataYard::CDataYard(const RoundSet& rounds) {
    SetSortable(false);
    recs_.resize(12);
    for (const CScore* s : rounds) {
        ForEachHole(*s, [&](const CScoreHalf& h, int, int i) {
            int p = ParIndex(h.par[i]);
            int y = h.yards[i], st = h.strokes[0][i];
            if (p < 0 || y < 0 || !Played(st)) return;
            // Index p * 4 + band, e.g. par 5 in band 2 is record 10.
            Record& r = recs_[static_cast<std::size_t>(p * 4 + Band(p, y))];
            int d = st - h.par[i];
            ++r.count;
            r.sum += d;
            r.best = std::min(r.best, d);
            r.worst = std::max(r.worst, d);
            r.tally.Add(h, i);
        });
    }
    for (Record& r : recs_)
        r.average = Avg100(r.sum, r.count);

    AddColumn(J("ﾎｰﾙ"), 64, EAlign::Right, true);
    AddColumn(J("距離"), 96, EAlign::Right, true);
    AddColumn(J("平均ｽｺｱ"), 72, EAlign::Right, true);
    AddColumn(J("ﾍﾞｽﾄ"), 64, EAlign::Right, true);
    AddColumn(J("ﾜｰｽﾄ"), 64, EAlign::Right, false);
    AddColumn(J("ﾊﾟｰｷｰﾌﾟ率"), 76, EAlign::Right, false);
    AddColumn(J("ﾊﾟｰｵﾝ率"), 72, EAlign::Right, false);
    AddColumn(J("ﾘｶﾊﾞﾘｰ率"), 72, EAlign::Right, false);

    for (int p = 0; p < 3; ++p) {
        const auto& lim = Limits(p);
        for (int b = 0; b < 4; ++b) {
            const Record& r = At(p, b);
            CTableRow row;
            // Item data steps by five per par, leaving p * 5 + 4 for the blank row after the four
            // bands.
            row.itemData = p * 5 + b;
            row.cells.push_back(Fmt("Par %d", p + 3));
            // Band 0 shows only its upper end, bands 1 and 2 both ends (par 3 band 1 runs 120y to
            // 159y), band 3 only its lower end.
            if (b == 0)
                row.cells.push_back(JFmt("    ～%dy", lim[0] - 1));
            else if (b < 3)
                row.cells.push_back(JFmt("%dy ～ %dy", lim[static_cast<std::size_t>(b - 1)],
                                         lim[static_cast<std::size_t>(b)] - 1));
            else
                row.cells.push_back(JFmt("%dy ～       ", lim[2]));
            if (r.count > 0) {
                row.cells.push_back(SignedHundredths(r.average));
                // Strokes are par plus the difference, with the sign shown: par 4 with best −1
                // prints "3 (-1)", worst +2 prints "6 (+2)".
                for (int v : {r.best, r.worst})
                    row.cells.push_back(v >= 0 ? Fmt("%d (+%d)", p + 3 + v, v)
                                               : Fmt("%d (%d)", p + 3 + v, v));
            } else {
                row.cells.insert(row.cells.end(), {"*", "*", "*"});
            }
            row.cells.push_back(CHoleTally::RateText(r.tally.ParKeepRate()));
            row.cells.push_back(CHoleTally::RateText(r.tally.ParOnRate()));
            row.cells.push_back(CHoleTally::RateText(r.tally.RecoveryRate()));
            AddRow(std::move(row));
        }
        CTableRow gap;
        gap.itemData = p * 5 + 4;
        AddRow(std::move(gap));
    }
}

} // namespace ll
