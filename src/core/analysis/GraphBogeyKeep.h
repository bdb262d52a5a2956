// Item 10: the trend graph of the bogey-keep rate.
#pragma once

#include "core/analysis/GraphTrend.h"

namespace ll {

class CGraphBogeyKeep : public CGraphTrend {
  public:
    CGraphBogeyKeep(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
