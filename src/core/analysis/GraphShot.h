// Item 4: the trend graph of shots to the green (par-72 score less 18-hole putts).
#pragma once

#include "core/analysis/GraphTrend.h"

namespace ll {

class CGraphShot : public CGraphTrend {
  public:
    CGraphShot(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
