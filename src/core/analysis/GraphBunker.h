// Item 7: the trend graph of holes with a greenside bunker per 18 holes.
#pragma once

#include "core/analysis/GraphTrend.h"

namespace ll {

class CGraphBunker : public CGraphTrend {
  public:
    CGraphBunker(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
