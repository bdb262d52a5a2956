/*
 * Builds item 15 as a differential trend: each round with a JGA differential, not kNoHandicap,
 * gives one red point at its date.
 */
#include "core/analysis/GraphJga.h"

namespace ll {

CGraphJga::CGraphJga(const CAnalysisInput& in, int width, int height)
    : CGraphTrend(
          in, width, height, ETrendFamily::Differential,
          [](const CScore& s, std::vector<CTrendPoint>& out) {
              if (s.jgaDifferential != kNoHandicap)
                  out.push_back({s.date, s.jgaDifferential, colour::kRed});
          },
          "", "", "ＪＧＡディファレンシャル") {}

} // namespace ll
