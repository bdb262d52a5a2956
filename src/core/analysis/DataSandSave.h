// Item 14: the sand save table (holes with a greenside bunker).
#pragma once

#include "core/analysis/DataSplit.h"

namespace ll {

class CDataSandSave : public CDataSplit {
  public:
    CDataSandSave(const RoundSet& rounds, const CourseList& courses)
        : CDataSplit(rounds, courses, true) {}
};

} // namespace ll
