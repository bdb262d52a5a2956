// Item 1: the trend graph of the par-72 score.
#pragma once

#include "core/analysis/GraphTrend.h"

namespace ll {

class CGraphScore : public CGraphTrend {
  public:
    CGraphScore(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
