// Item 14: the trend graph of the sand save rate of rounds with a bunker hole.
#pragma once

#include "core/analysis/GraphTrend.h"

namespace ll {

class CGraphSandSave : public CGraphTrend {
  public:
    CGraphSandSave(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
