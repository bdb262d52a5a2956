/*
 * Builds item 13 as a rate trend of each round's fairway-keep rate, in percent.
 */
#include "core/analysis/GraphFairway.h"

namespace ll {

CGraphFairway::CGraphFairway(const CAnalysisInput& in, int width, int height)
    : CGraphTrend(in, width, height, ETrendFamily::Rates, Simple(&CScore::FairwayKeepRate), "",
                  "(％)", "フェアウェイキープ率") {}

} // namespace ll
