// The add / modify / delete / move / sort family shared by the dictionary editors: the list
// operations on any vector of named entries, and the family's message texts for one kind of
// entry (UTF-8; names are passed in already converted).
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace ll::dict {

// The three moves of an entry: to the top, one up, one down.
enum class EMove { Top, Up, Down };

// Position of the first entry whose name (nameOf(entry)) equals name byte for byte, or -1.
template <class T, class NameOf>
int FindByName(const std::vector<T>& entries, std::string_view name, NameOf nameOf) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (std::string_view(nameOf(entries[i])) == name) return static_cast<int>(i);
    return -1;
}

// Where a move takes the entry at index in a list of size entries; index itself when it does
// not move (top for Top and Up, bottom for Down, or an index outside the list).
int MoveTarget(int index, int size, EMove move);

// Takes the entry at from out and puts it back at to, the entries in between shifting by one.
template <class T> void MoveEntry(std::vector<T>& entries, int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= static_cast<int>(entries.size()) ||
        to >= static_cast<int>(entries.size()))
        return;
    auto first = entries.begin();
    if (from > to)
        std::rotate(first + to, first + from, first + from + 1);
    else
        std::rotate(first + from, first + from + 1, first + to + 1);
}

// The order an exchange sort leaves n entries in: for each position i from the first, every
// later position j whose entry is less than the one now at i is swapped with it. less(a, b)
// compares the entries that started at positions a and b. Returns, for each new position, the
// old position of the entry that lands there. Equal entries end up in the order this sort
// gives them (it is not stable), exactly as the editors have always sorted.
template <class Less> std::vector<int> ExchangeSortOrder(int n, Less less) {
    std::vector<int> order(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        order[static_cast<std::size_t>(i)] = i;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (less(order[static_cast<std::size_t>(j)], order[static_cast<std::size_t>(i)]))
                std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    return order;
}

// Rearranges entries so that new position k holds the entry from old position order[k].
template <class T> void ApplyOrder(std::vector<T>& entries, const std::vector<int>& order) {
    std::vector<T> sorted;
    sorted.reserve(entries.size());
    for (int k : order)
        sorted.push_back(std::move(entries[static_cast<std::size_t>(k)]));
    entries = std::move(sorted);
}

// Whether a name (CP932) holds nothing but blanks: half-width spaces, tabs and the full-width
// space. Such a name shows as nothing in every list, so the editors refuse it.
bool IsBlankName(std::string_view cp932);

// Names compared byte for byte as unsigned bytes (the dictionaries' sort order).
inline bool NameLess(std::string_view a, std::string_view b) {
    return a.compare(b) < 0;
}

// The family's texts for one kind of entry, e.g. kind "コース" gives the caption
// "コースの追加" and "修正したいコースを選択して下さい。".
struct CListTexts {
    std::string kind;

    std::string AddCaption() const;
    std::string AddPrompt() const;
    std::string ModifyCaption() const;
    std::string ModifyPrompt() const;
    std::string ModifyNoSelection() const;
    std::string DeleteNoSelection() const;
    std::string MoveNoSelection() const;
    // "'old' を 'new' に置き換えますか？" with the note that rounds change too (question).
    std::string ConfirmRename(std::string_view oldName, std::string_view newName) const;
    // After a rename: the number of rounds changed, or none found for the old name
    // (information).
    static std::string Replaced(int count);
    static std::string NotFound(std::string_view oldName);
    // The name is on the list already (warning).
    static std::string AlreadyExists(std::string_view name);
    // The new name equals the old one (warning).
    static std::string SameName(std::string_view name);
    // A name of blanks only: "<kind>を入力して下さい。" (warning).
    std::string BlankName() const;
    // "'name' を削除します。よろしいですか？" (question).
    static std::string ConfirmDelete(std::string_view name);
    // (question)
    static std::string ConfirmSort();
    // A lookup that cannot fail failed (error icon).
    static std::string ProgramError();
};

} // namespace ll::dict
