/*
 * Builds the trend graph of each round's par-keep rate, on the fixed per-cent scale from 0 to 100.
 */
#include "core/analysis/GraphParKeep.h"

namespace ll {

CGraphParKeep::CGraphParKeep(const CAnalysisInput& in, int width, int height)
    : CGraphTrend(in, width, height, ETrendFamily::Rates, Simple(&CScore::ParKeepRate), "", "(％)",
                  "パーキープ率") {}

} // namespace ll
