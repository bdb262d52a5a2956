// Item 10: the bogey-keep table.
#pragma once

#include "core/analysis/DataKeep.h"

namespace ll {

class CDataBogeyKeep : public CDataKeep {
  public:
    CDataBogeyKeep(const RoundSet& rounds, const CourseList& courses)
        : CDataKeep(rounds, courses, true) {}
};

} // namespace ll
