// Item 15: the JGA differential table.
#pragma once

#include "core/analysis/DataDifferential.h"

namespace ll {

class CDataJga : public CDataDifferential {
  public:
    CDataJga(const RoundSet& rounds, const CourseList& courses)
        : CDataDifferential(rounds, courses, false) {}
};

} // namespace ll
