/*
 * Keeps the document's collections in step: it clears them, holds rounds in date order when they
 * are inserted, and feeds a round's course, companions and clubs into the dictionaries.
 */
#include "core/datafile/GolfDoc.h"

namespace ll {

void CGolfDoc::Reset(bool withDefaultGroups) {
    rounds.clear();
    courses.clear();
    members.clear();
    for (auto& l : clubs.lists)
        l.clear();
    if (withDefaultGroups) members = DefaultGroups();
}

int CGolfDoc::InsertRoundByDate(const CScore& round) {
    // Scanning back from the end puts a round after earlier rounds with the same date. For dates
    // 1,3,3,5 and a new 3, i stops at 2 and the round goes to index 3.
    int i = static_cast<int>(rounds.size()) - 1;
    while (i >= 0 && rounds[i].date > round.date)
        --i;
    rounds.insert(rounds.begin() + (i + 1), round);
    return i + 1;
}

void CGolfDoc::RemoveRound(int index) {
    // An index out of range is ignored.
    if (index < 0 || index >= static_cast<int>(rounds.size())) return;
    rounds.erase(rounds.begin() + index);
}

void CGolfDoc::AddRoundToDictionaries(const CScore& round, const std::vector<int>* backNineFlags) {
    UpdateCourseFromRound(courses, round, backNineFlags);
    AddRoundCompanions(members, round);
    AddRoundClubs(clubs, round);
}

} // namespace ll
