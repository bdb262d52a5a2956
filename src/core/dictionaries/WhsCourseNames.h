// Keeps a course's World Handicap System values (slopes and nine-hole ratings, which name a
// green, halves and a tee) in step with the course's name lists when the course editor renames
// or deletes an entry or the dictionary is rebuilt. Stroke indexes live in the course half
// itself and move with it.
#pragma once

#include "core/dictionaries/CourseDictionary.h"

#include <string>

namespace ll {

// After an entry of a green, half or tee list was renamed: the values of the old name go to
// the new name (copied when another entry still has the old name); values that named the new
// name before are dropped first, so that the renamed entry keeps its own.
void CarryWhsNames(CCourse& course, ECourseList list, const std::string& oldName,
                   const std::string& newName);

// After an entry of a green, half or tee list was removed: the values naming it go, unless
// another entry still has that name.
void DropWhsNames(CCourse& course, ECourseList list, const std::string& name);

// After a rebuild: each rebuilt course takes from the first course of the same name before
// the rebuild the values whose names it still has, and its halves their stroke indexes.
void KeepWhsValues(const CourseList& before, CourseList& after);

} // namespace ll
