// Item 2: the trend graph of the par-36 score of each half, coloured by the half's place in its
// round.
#pragma once

#include "core/analysis/GraphTrend.h"

namespace ll {

class CGraphHalf : public CGraphTrend {
  public:
    CGraphHalf(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
