/*
 * Builds the trend graph of each round's shots to the green per 18 holes, as red dots. When no
 * point is found, the scale falls back to 40 to 70.
 */
#include "core/analysis/GraphShot.h"

namespace ll {

CGraphShot::CGraphShot(const CAnalysisInput& in, int width, int height)
    : CGraphTrend(
          in, width, height, ETrendFamily::Shots,
          [](const CScore& s, std::vector<CTrendPoint>& out) {
              int v = s.ShotsToGreen18();
              if (v != -1) out.push_back({s.date, v, colour::kRed});
          },
          "Par72で換算してあります。", "", "ショット数") {}

} // namespace ll
