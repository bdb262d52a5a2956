/*
 * Builds the trend graph of each round's recovery rate, on the per-cent scale from 0 to 100. Only
 * rounds whose rate is above 0 get a dot.
 */
#include "core/analysis/GraphRecovery.h"

namespace ll {

CGraphRecovery::CGraphRecovery(const CAnalysisInput& in, int width, int height)
    : CGraphTrend(
          in, width, height, ETrendFamily::Rates,
          [](const CScore& s, std::vector<CTrendPoint>& out) {
              int v = s.RecoveryRate();
              if (v > 0) out.push_back({s.date, v & 0xFFFF, colour::kRed});
          },
          "", "(％)", "リカバリー率") {}

} // namespace ll
