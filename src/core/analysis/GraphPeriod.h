// Item 21: the average strokes against par of each three-hole segment.
#pragma once

#include "core/analysis/GraphBars.h"

namespace ll {

class CGraphPeriod : public CGraphBars {
  public:
    CGraphPeriod(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
