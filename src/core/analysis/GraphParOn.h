// Item 9: the trend graph of the par-on rate.
#pragma once

#include "core/analysis/GraphTrend.h"

namespace ll {

class CGraphParOn : public CGraphTrend {
  public:
    CGraphParOn(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
