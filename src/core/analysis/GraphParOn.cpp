/*
 * Builds the trend graph of each round's par-on rate, on the fixed per-cent scale from 0 to 100.
 */
#include "core/analysis/GraphParOn.h"

namespace ll {

CGraphParOn::CGraphParOn(const CAnalysisInput& in, int width, int height)
    : CGraphTrend(in, width, height, ETrendFamily::Rates, Simple(&CScore::ParOnRate), "", "(％)",
                  "パーオン率") {}

} // namespace ll
