// Item 11: the trend graph of the bogey-on rate.
#pragma once

#include "core/analysis/GraphTrend.h"

namespace ll {

class CGraphBogeyOn : public CGraphTrend {
  public:
    CGraphBogeyOn(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
