// Items 19 and 20 share this graph: the average par-72 score per weather code or per calendar
// month, with the name of each slot under it.
#pragma once

#include "core/analysis/GraphBars.h"

namespace ll {

class CGraphCondition : public CGraphBars {
  protected:
    CGraphCondition(const CAnalysisInput& in, int width, int height, bool season);
};

} // namespace ll
