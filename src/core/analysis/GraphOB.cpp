/*
 * Builds the trend graph of each round's OB per 18 holes, as whole counts on a scale from 0.
 */
#include "core/analysis/GraphOB.h"

namespace ll {

CGraphOB::CGraphOB(const CAnalysisInput& in, int width, int height)
    : CGraphTrend(in, width, height, ETrendFamily::Counts, Simple(&CScore::OB18),
                  "18ホールで換算してあります。", "(発)", "ＯＢ数") {}

} // namespace ll
