/*
 * Builds the trend graph of each round's sand save rate, on the per-cent scale from 0 to 100.
 * Rounds whose rate is -1 or 65535 get no dot.
 */
#include "core/analysis/GraphSandSave.h"

namespace ll {

CGraphSandSave::CGraphSandSave(const CAnalysisInput& in, int width, int height)
    : CGraphTrend(
          in, width, height, ETrendFamily::Rates,
          [](const CScore& s, std::vector<CTrendPoint>& out) {
              int v = s.SandSaveRate();
              if (v != -1 && v != 65535) out.push_back({s.date, v & 0xFFFF, colour::kRed});
          },
          "", "(％)", "サンドセーブ率") {}

} // namespace ll
