// Item 13: the trend graph of the fairway-keep rate.
#pragma once

#include "core/analysis/GraphTrend.h"

namespace ll {

class CGraphFairway : public CGraphTrend {
  public:
    CGraphFairway(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
