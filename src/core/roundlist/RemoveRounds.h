// Deleting the rounds of the selected list lines in one pass. The result is the same as
// removing them one by one from the top (each line, then its round), but takes linear time, so
// deleting a whole list of 100,000 rounds does not stall the program.
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/roundlist/RoundList.h"

namespace ll {

// Removes every selected line and its round; the remaining lines keep their order, check
// states and selection flags, with their round indices renumbered. Returns the number of
// rounds removed. The document is not marked modified.
int RemoveSelectedRounds(CGolfDoc& doc, CRoundList& list);

} // namespace ll
