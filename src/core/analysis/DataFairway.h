// Item 13: the fairway-keep table (par-3 holes are not counted).
#pragma once

#include "core/analysis/DataSplit.h"

namespace ll {

class CDataFairway : public CDataSplit {
  public:
    CDataFairway(const RoundSet& rounds, const CourseList& courses)
        : CDataSplit(rounds, courses, false) {}
};

} // namespace ll
