/*
 * Builds the trend graph of each round's putts per 18 holes. Each dot is coloured by the grass
 * type of the round's green: red, blue or black, in the same order as the graph's colour legend.
 */
#include "core/analysis/GraphPutt.h"
#include "core/analysis/AnalysisFormat.h"

namespace ll {

CGraphPutt::CGraphPutt(const CAnalysisInput& in, int width, int height)
    : CGraphTrend(
          in, width, height, ETrendFamily::Putts,
          [](const CScore& s, std::vector<CTrendPoint>& out) {
              static constexpr CRgb kColours[3] = {colour::kRed, colour::kBlue, colour::kBlack};
              int v = s.Putt18();
              // The grass type indexes kColours directly, so it must lie between 0 and 2.
              if (v != -1) out.push_back({s.date, v, kColours[analysis::GrassType(s.green)]});
          },
          "18ホールで換算してあります。", "", "パット数") {}

} // namespace ll
