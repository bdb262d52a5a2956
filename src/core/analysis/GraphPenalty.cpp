/*
 * Builds the trend graph of each round's penalty strokes per 18 holes, as whole counts on a scale
 * from 0.
 */
#include "core/analysis/GraphPenalty.h"

namespace ll {

CGraphPenalty::CGraphPenalty(const CAnalysisInput& in, int width, int height)
    : CGraphTrend(in, width, height, ETrendFamily::Counts, Simple(&CScore::Pena18),
                  "18ホールで換算してあります。", "(打)", "ペナルティー数") {}

} // namespace ll
