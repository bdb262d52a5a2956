// Item 16: the trend graph of the FGOLF differential (tenths).
#pragma once

#include "core/analysis/GraphTrend.h"

namespace ll {

class CGraphFGolf : public CGraphTrend {
  public:
    CGraphFGolf(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
