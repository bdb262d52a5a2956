/*
 * Carries out the companion dictionary's edits: groups and each group's names are added, renamed,
 * deleted, moved and sorted through the shared namelist templates, and a change to the dictionary
 * marks the document modified. Renames and moves between groups then walk the round list with
 * ChangeRoundsOfList, rewriting the matching companion entries in the rounds and selecting the
 * lines of the rounds that changed.
 */
#include "core/dictionaries/MemberDictionary.h"

namespace ll {

namespace {

bool ValidGroup(const CGolfDoc& doc, int group) {
    return namelist::InRange(doc.members, group);
}

// A group's names are plain strings, so a merged-away duplicate brings nothing that the kept entry
// lacks.
void NoMerge(std::string&, const std::string&) {}

} // namespace

// ---- groups ---------------------------------------------------------------------------------

CNameEditResult AddGroup(CGolfDoc& doc, const std::string& name) {
    // The reserved test is skipped for empty text so that the Empty status from namelist::Add
    // wins.
    if (!name.empty() && name == UnregisteredGroup()) return {ENameEdit::Reserved};
    CNameEditResult r = namelist::Add(doc.members, name);
    if (r.status == ENameEdit::Done) doc.MarkModified();
    return r;
}

ENameEdit CheckGroupRename(const CGolfDoc& doc, int group, const std::string& name) {
    ENameEdit check = namelist::CheckRename(doc.members, group, name);
    // Reserved is reported only after every other check has passed.
    if (check == ENameEdit::Done && name == UnregisteredGroup()) return ENameEdit::Reserved;
    return check;
}

CNameEditResult RenameGroup(CGolfDoc& doc, CRoundList& list, int group, const std::string& name) {
    ENameEdit check = CheckGroupRename(doc, group, name);
    if (check != ENameEdit::Done) return {check};
    // The old name is copied before the rename overwrites the key, because the rounds are matched
    // against it afterwards.
    const std::string old = doc.members[static_cast<std::size_t>(group)].group;
    CNameEditResult r =
        namelist::Rename(doc.members, group, name, [](CMember& kept, const CMember& removed) {
            for (const std::string& n : removed.names)
                if (FindName(kept, n) < 0) kept.names.push_back(n);
        });
    if (r.status != ENameEdit::Done) return r;
    doc.MarkModified();
    const CText newGroup(name);
    r.rounds = ChangeRoundsOfList(doc, list, [&](CScore& round) {
        bool changed = false;
        for (CScoreMatch& m : round.matches)
            if (m.group == old) {
                m.group = newGroup;
                changed = true;
            }
        return changed;
    });
    return r;
}

bool DeleteGroup(CGolfDoc& doc, int group) {
    if (!namelist::Erase(doc.members, group)) return false;
    doc.MarkModified();
    return true;
}

int MoveGroup(CGolfDoc& doc, int group, ENameMove move) {
    const int to = namelist::Move(doc.members, group, move);
    // A move that leaves the entry where it was does not mark the document modified.
    if (to >= 0 && to != group) doc.MarkModified();
    return to;
}

void SortGroups(CGolfDoc& doc) {
    namelist::Sort(doc.members);
    // Sorting marks the document modified even when the order was already sorted.
    doc.MarkModified();
}

// ---- names of one group ---------------------------------------------------------------------

CNameEditResult AddMemberName(CGolfDoc& doc, int group, const std::string& name) {
    if (!ValidGroup(doc, group)) return {ENameEdit::OutOfRange};
    CNameEditResult r = namelist::Add(doc.members[static_cast<std::size_t>(group)].names, name);
    if (r.status == ENameEdit::Done) doc.MarkModified();
    return r;
}

ENameEdit CheckMemberNameRename(const CGolfDoc& doc, int group, int index,
                                const std::string& name) {
    if (!ValidGroup(doc, group)) return ENameEdit::OutOfRange;
    return namelist::CheckRename(doc.members[static_cast<std::size_t>(group)].names, index, name);
}

CNameEditResult RenameMemberName(CGolfDoc& doc, CRoundList& list, int group, int index,
                                 const std::string& name) {
    if (!ValidGroup(doc, group)) return {ENameEdit::OutOfRange};
    CMember& member = doc.members[static_cast<std::size_t>(group)];
    ENameEdit check = namelist::CheckRename(member.names, index, name);
    if (check != ENameEdit::Done) return {check};
    const std::string old = member.names[static_cast<std::size_t>(index)];
    // The group name is kept so that only this group's matches are renamed; the same name in other
    // groups is left alone.
    const std::string groupName = member.group;
    // Another entry that already has the new name is removed and nothing is merged, leaving one
    // entry of that name.
    CNameEditResult r = namelist::Rename(member.names, index, name, NoMerge);
    if (r.status != ENameEdit::Done) return r;
    doc.MarkModified();
    const CText newName(name);
    r.rounds = ChangeRoundsOfList(doc, list, [&](CScore& round) {
        bool changed = false;
        for (CScoreMatch& m : round.matches)
            if (m.group == groupName && m.name == old) {
                m.name = newName;
                changed = true;
            }
        return changed;
    });
    return r;
}

bool DeleteMemberName(CGolfDoc& doc, int group, int index) {
    if (!ValidGroup(doc, group) ||
        !namelist::Erase(doc.members[static_cast<std::size_t>(group)].names, index))
        return false;
    doc.MarkModified();
    return true;
}

int MoveMemberName(CGolfDoc& doc, int group, int index, ENameMove move) {
    if (!ValidGroup(doc, group)) return -1;
    const int to = namelist::Move(doc.members[static_cast<std::size_t>(group)].names, index, move);
    if (to >= 0 && to != index) doc.MarkModified();
    return to;
}

void SortMemberNames(CGolfDoc& doc, int group) {
    if (!ValidGroup(doc, group)) return;
    namelist::Sort(doc.members[static_cast<std::size_t>(group)].names);
    doc.MarkModified();
}

CNameEditResult MoveMemberNameToGroup(CGolfDoc& doc, CRoundList& list, int group, int index,
                                      int target) {
    // Both groups and the name must exist; SameGroup is tested only after that, so an invalid
    // index wins.
    if (!ValidGroup(doc, group) || !ValidGroup(doc, target) ||
        !namelist::InRange(doc.members[static_cast<std::size_t>(group)].names, index))
        return {ENameEdit::OutOfRange};
    if (target == group) return {ENameEdit::SameGroup};
    CMember& from = doc.members[static_cast<std::size_t>(group)];
    CMember& to = doc.members[static_cast<std::size_t>(target)];
    // The name is copied before it is erased from the source group, because the rounds are matched
    // against it afterwards.
    const std::string name = from.names[static_cast<std::size_t>(index)];
    const std::string oldGroup = from.group;
    const CText newGroup(to.group);
    int at = FindName(to, name);
    // When the target group already lists the name, it is not added twice and that position is
    // returned.
    if (at < 0) {
        to.names.push_back(name);
        at = static_cast<int>(to.names.size()) - 1;
    }
    from.names.erase(from.names.begin() + index);
    doc.MarkModified();
    CNameEditResult r{ENameEdit::Done, at};
    r.rounds = ChangeRoundsOfList(doc, list, [&](CScore& round) {
        bool changed = false;
        for (CScoreMatch& m : round.matches)
            if (m.name == name && m.group == oldGroup) {
                // Rounds are matched on both name and old group, so the same name in other groups
                // keeps its group.
                m.group = newGroup;
                changed = true;
            }
        return changed;
    });
    return r;
}

void RebuildMemberDictionary(CGolfDoc& doc) {
    RebuildCompanions(doc.members, doc.rounds);
    doc.MarkModified();
}

} // namespace ll
