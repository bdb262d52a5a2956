// Item 15: the trend graph of the JGA differential (tenths).
#pragma once

#include "core/analysis/GraphTrend.h"

namespace ll {

class CGraphJga : public CGraphTrend {
  public:
    CGraphJga(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
