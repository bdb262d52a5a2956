// Item 20: the average par-72 score per calendar month.
#pragma once

#include "core/analysis/GraphCondition.h"

namespace ll {

class CGraphSeason : public CGraphCondition {
  public:
    CGraphSeason(const CAnalysisInput& in, int width, int height)
        : CGraphCondition(in, width, height, true) {}
};

} // namespace ll
