/*
 * Carries out club dictionary edits on one category's name list of the document. Category range
 * checks are done here, while the list work itself is done by the namelist helpers. Each
 * successful change marks the document modified. A rename is also carried into the rounds through
 * ChangeRoundsOfList.
 */
#include "core/dictionaries/ClubDictionary.h"

namespace ll {

namespace {

// Returns null for a category outside 0..kCategories-1, which callers turn into OutOfRange, false
// or -1.
std::vector<std::string>* Category(CGolfDoc& doc, int category) {
    if (category < 0 || category >= CClub::kCategories) return nullptr;
    return &doc.clubs.lists[static_cast<std::size_t>(category)];
}

} // namespace

CNameEditResult AddClub(CGolfDoc& doc, int category, const std::string& name) {
    auto* list = Category(doc, category);
    if (!list) return {ENameEdit::OutOfRange};
    CNameEditResult r = namelist::Add(*list, name);
    if (r.status == ENameEdit::Done) doc.MarkModified();
    return r;
}

ENameEdit CheckClubRename(const CGolfDoc& doc, int category, int index, const std::string& name) {
    // The range check is repeated here because Category needs a non-const document.
    if (category < 0 || category >= CClub::kCategories) return ENameEdit::OutOfRange;
    return namelist::CheckRename(doc.clubs.lists[static_cast<std::size_t>(category)], index, name);
}

CNameEditResult RenameClub(CGolfDoc& doc, CRoundList& list, int category, int index,
                           const std::string& name) {
    auto* names = Category(doc, category);
    if (!names) return {ENameEdit::OutOfRange};
    ENameEdit check = namelist::CheckRename(*names, index, name);
    if (check != ENameEdit::Done) return {check};
    // The old name is copied before Rename changes the list, because it is needed afterwards to
    // find the rounds that use it.
    const std::string old = (*names)[static_cast<std::size_t>(index)];
    CNameEditResult r =
        namelist::Rename(*names, index, name, [](std::string&, const std::string&) {});
    if (r.status != ENameEdit::Done) return r;
    doc.MarkModified();
    // One text is built once and shared by every round that is renamed.
    const CText newName(name);
    r.rounds = ChangeRoundsOfList(doc, list, [&](CScore& round) {
        CText& field = round.ClubField(category);
        // Only rounds whose club field for this category holds exactly the old name change. The
        // lambda's true return marks the round as changed for ChangeRoundsOfList.
        if (field != old) return false;
        field = newName;
        return true;
    });
    return r;
}

bool DeleteClub(CGolfDoc& doc, int category, int index) {
    auto* names = Category(doc, category);
    if (!names || !namelist::Erase(*names, index)) return false;
    doc.MarkModified();
    return true;
}

int MoveClub(CGolfDoc& doc, int category, int index, ENameMove move) {
    auto* names = Category(doc, category);
    if (!names) return -1;
    const int to = namelist::Move(*names, index, move);
    // Move returns a negative value on failure and the same index when the entry stays put.
    // Neither case marks the document.
    if (to >= 0 && to != index) doc.MarkModified();
    return to;
}

void SortClubs(CGolfDoc& doc, int category) {
    auto* names = Category(doc, category);
    if (!names) return;
    namelist::Sort(*names);
    // The document is marked even when sorting leaves the order as it was.
    doc.MarkModified();
}

void RebuildClubDictionary(CGolfDoc& doc) {
    RebuildClubs(doc.clubs, doc.rounds);
    doc.MarkModified();
}

} // namespace ll
