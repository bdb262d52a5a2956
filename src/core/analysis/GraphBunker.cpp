/*
 * Builds item 7 as a count trend of bunker holes, with a note that counts are per 18.
 */
#include "core/analysis/GraphBunker.h"

namespace ll {

CGraphBunker::CGraphBunker(const CAnalysisInput& in, int width, int height)
    : CGraphTrend(in, width, height, ETrendFamily::Counts, Simple(&CScore::Bunker18),
                  "18ホールで換算してあります。", "(ﾎｰﾙ)", "バンカー数") {}

} // namespace ll
