// The list operations the companion and club editors share: an ordered list of names that are
// unique within the list (the groups, one group's companions, one club category), with add,
// rename (merging into an entry that already has the new name), delete, the three moves and
// the byte-wise sort, and the walk over the round list that carries a rename into the rounds.
// Each operation is one small step on the document, so that an undo stack could wrap it.
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/dictionaries/DictionaryList.h"
#include "core/roundlist/RoundList.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

// The outcome of an editor operation.
enum class ENameEdit {
    Done,
    Empty,        // no text given: nothing to do
    Blank,        // blanks only: "<kind>を入力して下さい。"
    Reserved,     // "(非登録)" as a group name: "'%s' はグループ名に使えません。"
    Duplicate,    // "すでに登録済みです : '%s'"
    SameName,     // "同じ名前です : '%s'"
    SameGroup,    // "同じグループです : '%s'"
    ProgramError, // "プログラムエラー": the entry was not found again after a merge
    OutOfRange,   // no such entry
};

struct CNameEditResult {
    ENameEdit status = ENameEdit::Done;
    int index = -1; // position of the added, renamed or moved entry afterwards
    int rounds = 0; // rounds whose text the rename changed
};

// "▲" (to the top), "△" (one up), "▽" (one down).
enum class ENameMove { Top, Up, Down };

namespace namelist {

// The name of an entry: the string itself, or the group name of a companion group.
inline const std::string& Key(const std::string& s) {
    return s;
}
inline std::string& Key(std::string& s) {
    return s;
}
inline const std::string& Key(const CMember& m) {
    return m.group;
}
inline std::string& Key(CMember& m) {
    return m.group;
}

template <class T> int Find(const std::vector<T>& v, std::string_view name) {
    for (std::size_t i = 0; i < v.size(); ++i)
        if (Key(v[i]) == name) return static_cast<int>(i);
    return -1;
}

template <class T> bool InRange(const std::vector<T>& v, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < v.size();
}

// Appends a new entry named `name` unless the name is empty, blank or already listed.
template <class T> CNameEditResult Add(std::vector<T>& v, const std::string& name) {
    if (name.empty()) return {ENameEdit::Empty};
    if (dict::IsBlankName(name)) return {ENameEdit::Blank};
    if (Find(v, name) >= 0) return {ENameEdit::Duplicate};
    T entry{};
    Key(entry) = name;
    v.push_back(std::move(entry));
    return {ENameEdit::Done, static_cast<int>(v.size()) - 1};
}

// What a rename would do before anything is asked: Empty, Blank, SameName, OutOfRange or Done.
template <class T>
ENameEdit CheckRename(const std::vector<T>& v, int index, const std::string& name) {
    if (!InRange(v, index)) return ENameEdit::OutOfRange;
    if (name.empty()) return ENameEdit::Empty;
    if (dict::IsBlankName(name)) return ENameEdit::Blank;
    if (Key(v[static_cast<std::size_t>(index)]) == name) return ENameEdit::SameName;
    return ENameEdit::Done;
}

// Gives the entry at index the new name. Another entry that already has it is removed first
// (merge(kept, removed) may take over its contents) and the renamed entry is looked up again by
// its old name. Returns the entry's position afterwards.
template <class T, class Merge>
CNameEditResult Rename(std::vector<T>& v, int index, const std::string& name, Merge merge) {
    ENameEdit check = CheckRename(v, index, name);
    if (check != ENameEdit::Done) return {check};
    const std::string old = Key(v[static_cast<std::size_t>(index)]);
    const int other = Find(v, name);
    if (other >= 0) {
        T removed = std::move(v[static_cast<std::size_t>(other)]);
        v.erase(v.begin() + other);
        index = Find(v, old);
        if (index < 0) return {ENameEdit::ProgramError};
        merge(v[static_cast<std::size_t>(index)], removed);
    }
    Key(v[static_cast<std::size_t>(index)]) = name;
    return {ENameEdit::Done, index};
}

template <class T> bool Erase(std::vector<T>& v, int index) {
    if (!InRange(v, index)) return false;
    v.erase(v.begin() + index);
    return true;
}

// Moves the entry; returns its new position (the same one when the move does nothing, -1 when
// index is out of range).
template <class T> int Move(std::vector<T>& v, int index, ENameMove move) {
    if (!InRange(v, index)) return -1;
    const int to = move == ENameMove::Top  ? 0
                   : move == ENameMove::Up ? std::max(0, index - 1)
                                           : std::min(static_cast<int>(v.size()) - 1, index + 1);
    if (to < index)
        std::rotate(v.begin() + to, v.begin() + index, v.begin() + index + 1);
    else if (to > index)
        std::rotate(v.begin() + index, v.begin() + index + 1, v.begin() + to + 1);
    return to;
}

// Ascending by name, comparing bytes as unsigned values. Names are unique, so the order is the
// one an exchange sort gives; equal names keep their order.
template <class T> void Sort(std::vector<T>& v) {
    std::stable_sort(v.begin(), v.end(),
                     [](const T& a, const T& b) { return Key(a).compare(Key(b)) < 0; });
}

} // namespace namelist

// Carries a rename into the rounds: walks the lines of the round list in display order; a line
// whose round `change` altered (it returns true) is selected, every other line unselected.
// Returns the number of rounds changed (each round counts once).
int ChangeRoundsOfList(CGolfDoc& doc, CRoundList& list, const std::function<bool(CScore&)>& change);

} // namespace ll
