/*
 * Builds item 10 as a rate trend of each round's bogey-keep rate, in percent.
 */
#include "core/analysis/GraphBogeyKeep.h"

namespace ll {

CGraphBogeyKeep::CGraphBogeyKeep(const CAnalysisInput& in, int width, int height)
    : CGraphTrend(in, width, height, ETrendFamily::Rates, Simple(&CScore::BogeyKeepRate), "",
                  "(％)", "ボギーキープ率") {}

} // namespace ll
