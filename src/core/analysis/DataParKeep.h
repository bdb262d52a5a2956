// Item 8: the par-keep table.
#pragma once

#include "core/analysis/DataKeep.h"

namespace ll {

class CDataParKeep : public CDataKeep {
  public:
    CDataParKeep(const RoundSet& rounds, const CourseList& courses)
        : CDataKeep(rounds, courses, false) {}
};

} // namespace ll
