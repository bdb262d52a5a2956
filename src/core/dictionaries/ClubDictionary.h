// The operations of the club dictionary editor on the document: one name list per category
// (0 driver ... 7 ball). Every change marks the document modified; a rename is carried into
// the rounds' club field of the category, whose lines in the round list end up selected
// exactly when their round changed.
#pragma once

#include "core/dictionaries/MemberClubNames.h"

#include <string>

namespace ll {

CNameEditResult AddClub(CGolfDoc& doc, int category, const std::string& name);
ENameEdit CheckClubRename(const CGolfDoc& doc, int category, int index, const std::string& name);
// Renames the entry; an entry that already has the name is removed first, so one entry of the
// new name stays, at the renamed entry's place.
CNameEditResult RenameClub(CGolfDoc& doc, CRoundList& list, int category, int index,
                           const std::string& name);
bool DeleteClub(CGolfDoc& doc, int category, int index);
int MoveClub(CGolfDoc& doc, int category, int index, ENameMove move);
void SortClubs(CGolfDoc& doc, int category);
// Every category emptied, then each round's clubs in round order.
void RebuildClubDictionary(CGolfDoc& doc);

} // namespace ll
