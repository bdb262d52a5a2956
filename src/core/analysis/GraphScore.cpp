/*
 * Builds the trend graph of each round's par-72 score, as red dots on a stroke scale fitted to the
 * values. Rounds without a score give no dot.
 */
#include "core/analysis/GraphScore.h"

namespace ll {

CGraphScore::CGraphScore(const CAnalysisInput& in, int width, int height)
    : CGraphTrend(
          in, width, height, ETrendFamily::Strokes,
          [](const CScore& s, std::vector<CTrendPoint>& out) {
              int v = s.Score72();
              if (v != -1) out.push_back({s.date, v, colour::kRed});
          },
          "Par72で換算してあります。", "", "スコア") {}

} // namespace ll
