// Item 12: the trend graph of the recovery rate of rounds with a missed green.
#pragma once

#include "core/analysis/GraphTrend.h"

namespace ll {

class CGraphRecovery : public CGraphTrend {
  public:
    CGraphRecovery(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
