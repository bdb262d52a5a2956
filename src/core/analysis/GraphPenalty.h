// Item 6: the trend graph of penalty strokes per 18 holes.
#pragma once

#include "core/analysis/GraphTrend.h"

namespace ll {

class CGraphPenalty : public CGraphTrend {
  public:
    CGraphPenalty(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
