#include "core/analysis/HoleTally.h"

#include "core/analysis/AnalysisFormat.h"

namespace ll {

using namespace analysis;

void CHoleTally::Add(const CScoreHalf& h, int i) {
    int par = h.par[i], st = h.strokes[0][i], pt = h.putts[0][i];
    ++holes;
    if (par >= st) ++kept;
    if (pt < 0) return;
    ++withPutts;
    if (st - pt <= par - 2) {
        ++parOn;
    } else {
        ++missed;
        if (par >= st) ++recovered;
    }
}

int CHoleTally::ParKeepRate() const {
    return holes == 0 ? -1 : Share(kept, holes);
}
int CHoleTally::ParOnRate() const {
    return withPutts == 0 ? -1 : Share(parOn, withPutts);
}
int CHoleTally::RecoveryRate() const {
    return missed == 0 ? -1 : Share(recovered, missed);
}

std::string CHoleTally::RateText(int rate) {
    return rate < 0 ? std::string("*") : Percent(rate);
}

} // namespace ll
