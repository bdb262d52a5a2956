// The rules every round handed back by the score sheet keeps: the date and the fixed lists in
// range, the header filled in, every kept half named or empty, each value within what its
// field means, and every total equal to what its values add up to. The score sheet's tests
// hold every round an OK produces against them.
#pragma once

#include "core/records/Score.h"

#include <string>
#include <vector>

namespace ll {

// The rules the round breaks, one line each ("half 1 hole 3: putts -5"); empty when none.
std::vector<std::string> RoundConsistencyProblems(const CScore& round);

} // namespace ll
