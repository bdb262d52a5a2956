// Item 3: the trend graph of 18-hole putts, coloured by the green's grass.
#pragma once

#include "core/analysis/GraphTrend.h"

namespace ll {

class CGraphPutt : public CGraphTrend {
  public:
    CGraphPutt(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
