/*
 * Builds item 2 as a halves trend: each round gives up to three points, one per named half with a
 * stroke total, coloured red, blue or black by the half's index.
 */
#include "core/analysis/GraphHalf.h"

namespace ll {

CGraphHalf::CGraphHalf(const CAnalysisInput& in, int width, int height)
    : CGraphTrend(
          in, width, height, ETrendFamily::Halves,
          [](const CScore& s, std::vector<CTrendPoint>& out) {
              static constexpr CRgb kColours[3] = {colour::kRed, colour::kBlue, colour::kBlack};
              // Halves beyond the third are dropped, as kColours has only three entries.
              for (std::size_t k = 0; k < s.halves.size() && k < 3; ++k) {
                  const CScoreHalf& h = s.halves[k];
                  if (h.IsNamed() && h.strokesTotal[0] != -1)
                      out.push_back({s.date, h.Score36(), kColours[k], static_cast<int>(k)});
              }
          },
          "Par36で換算してあります。", "", "ハーフ") {}

} // namespace ll
