/*
 * Turns a hole tally into its three per-cent rates. Each rate is -1 when its base count is 0,
 * instead of being a share of an empty base. RateText formats a rate, showing * for that missing
 * case.
 */
#include "core/analysis/HoleTally.h"

#include "core/analysis/AnalysisFormat.h"

namespace ll {

using namespace analysis;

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
