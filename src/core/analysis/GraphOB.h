// Item 5: the trend graph of OB per 18 holes.
#pragma once

#include "core/analysis/GraphTrend.h"

namespace ll {

class CGraphOB : public CGraphTrend {
  public:
    CGraphOB(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
