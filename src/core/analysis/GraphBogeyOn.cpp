/*
 * Builds item 11 as a rate trend of each round's bogey-on rate, in percent.
 */
#include "core/analysis/GraphBogeyOn.h"

namespace ll {

CGraphBogeyOn::CGraphBogeyOn(const CAnalysisInput& in, int width, int height)
    : CGraphTrend(in, width, height, ETrendFamily::Rates, Simple(&CScore::BogeyOnRate), "", "(％)",
                  "ボギーオン率") {}

} // namespace ll
