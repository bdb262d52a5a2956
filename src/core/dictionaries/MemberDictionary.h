// The operations of the companion dictionary editor on the document: the groups page, the names
// page of one group, moving a name to another group and the rebuild. Every change marks the
// document modified; renames and moves are carried into the companion entries of the rounds,
// whose lines in the round list end up selected exactly when their round changed.
#pragma once

#include "core/dictionaries/MemberClubNames.h"

#include <string>

namespace ll {

// ---- groups ----
// Appends an empty group. The pseudo-group "(非登録)" is refused (Reserved): it marks the
// companions kept out of the dictionary and never stands in it.
CNameEditResult AddGroup(CGolfDoc& doc, const std::string& name);
// Before the question of a rename: Empty, Blank, SameName, Reserved ("(非登録)"), OutOfRange or
// Done.
ENameEdit CheckGroupRename(const CGolfDoc& doc, int group, const std::string& name);
// Renames the group; a group that already has the name is merged into it (its names that the
// renamed group lacks are appended, so no companion drops out of the lists). Every companion
// entry of the rounds (any slot) in the old group gets the new group.
CNameEditResult RenameGroup(CGolfDoc& doc, CRoundList& list, int group, const std::string& name);
// Deletes the group with its names; the rounds stay as they are.
bool DeleteGroup(CGolfDoc& doc, int group);
int MoveGroup(CGolfDoc& doc, int group, ENameMove move);
void SortGroups(CGolfDoc& doc);

// ---- names of one group ----
// Names are unique within their group only.
CNameEditResult AddMemberName(CGolfDoc& doc, int group, const std::string& name);
ENameEdit CheckMemberNameRename(const CGolfDoc& doc, int group, int index, const std::string& name);
// Renames the name within its group (merging as for groups); every companion entry of the
// rounds with this group and the old name gets the new name.
CNameEditResult RenameMemberName(CGolfDoc& doc, CRoundList& list, int group, int index,
                                 const std::string& name);
bool DeleteMemberName(CGolfDoc& doc, int group, int index);
int MoveMemberName(CGolfDoc& doc, int group, int index, ENameMove move);
void SortMemberNames(CGolfDoc& doc, int group);

// Moves the name to the end of the target group (only added there when that group does not
// list it yet) and removes it from its own group; every companion entry of the rounds with
// this name and the old group gets the target group. SameGroup when the target is its own
// group. The result's index is the name's position in the target group.
CNameEditResult MoveMemberNameToGroup(CGolfDoc& doc, CRoundList& list, int group, int index,
                                      int target);

// The four initial groups, then every round's companions in round order.
void RebuildMemberDictionary(CGolfDoc& doc);

} // namespace ll
