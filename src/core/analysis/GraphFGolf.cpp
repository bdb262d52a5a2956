/*
 * Builds item 16 as a differential trend: each round with an FGOLF differential, not kNoHandicap,
 * gives one red point at its date.
 */
#include "core/analysis/GraphFGolf.h"

namespace ll {

CGraphFGolf::CGraphFGolf(const CAnalysisInput& in, int width, int height)
    : CGraphTrend(
          in, width, height, ETrendFamily::Differential,
          [](const CScore& s, std::vector<CTrendPoint>& out) {
              if (s.fgolfDifferential != kNoHandicap)
                  out.push_back({s.date, s.fgolfDifferential, colour::kRed});
          },
          "", "", "ＦＧＯＬＦディファレンシャル") {}

} // namespace ll
