// Item 8: the trend graph of the par-keep rate.
#pragma once

#include "core/analysis/GraphTrend.h"

namespace ll {

class CGraphParKeep : public CGraphTrend {
  public:
    CGraphParKeep(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
