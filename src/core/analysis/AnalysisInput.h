// What the analysis pages compute from: the analysis set and the plain values they need.
#pragma once

#include "core/analysis/GraphData.h"
#include "core/records/Course.h"
#include "core/records/Score.h"

#include <optional>
#include <string>
#include <vector>

namespace ll {

using RoundSet = std::vector<const CScore*>;

// Date keys from first to last, both included.
struct CDateKeyRange {
    int first = 0, last = 0;
    bool operator==(const CDateKeyRange&) const = default;
};

struct CAnalysisInput {
    RoundSet rounds;                     // the analysis set, in date order
    const CourseList* courses = nullptr; // the course dictionary
    int scope = 0;                       // 0 all, 1 this year, 2 last year
    RoundSet otherYear;                  // scope 1 and 2: the document's rounds of the other year
    bool dateDir = true;                 // the list's date order setting (1 newest first)
    std::string holeCourse;              // the hole-detail course (CP932), empty at first
    // A period narrower than the scope (the rounds are already within it): the time axes run
    // over the whole period.
    std::optional<CDateKeyRange> period;
    CGraphMetrics metrics; // text widths for laying out the graphs' labels
};

// Every round of the document dated in the other of the two years of scope 1 and 2: the year
// before the current year for scope 1, the current year for scope 2. Empty for scope 0.
RoundSet OtherYearRounds(const std::vector<CScore>& allRounds, int scope, int currentYear);

} // namespace ll
