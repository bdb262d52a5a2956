// Item 16: the FGOLF differential table.
#pragma once

#include "core/analysis/DataDifferential.h"

namespace ll {

class CDataFGolf : public CDataDifferential {
  public:
    CDataFGolf(const RoundSet& rounds, const CourseList& courses)
        : CDataDifferential(rounds, courses, true) {}
};

} // namespace ll
