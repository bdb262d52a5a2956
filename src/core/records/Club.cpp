/*
 * Keeps the club dictionary as eight name lists, one per category, and moves it to and from the
 * data stream as a nested count followed by that many strings for each category. AddRoundClubs and
 * RebuildClubs fill the lists from the club fields of rounds, keeping first-seen order and no
 * duplicates.
 */
#include "core/records/Club.h"

#include "core/datafile/ReadElements.h"
#include "core/datafile/Stream.h"
#include "core/records/Score.h"
#include "core/records/Values.h"

namespace ll {

const char* CClub::CategoryName(int i) {
    static const char* const names[kCategories] = {"ドライバー", "ウッド",     "ユーティリティ",
                                                   "アイアン",   "アプローチ", "サンド",
                                                   "パター",     "ボール"};
    // An out-of-range index gives an empty string instead of reading past the table.
    return (i >= 0 && i < kCategories) ? names[i] : "";
}

void CClub::Read(CReadStream& in, int version) {
    // The lists are cleared first, so a category the stream does not hold ends up empty.
    for (auto& l : lists)
        l.clear();
    for (int i = 0; i < kCategories; ++i) {
        // Older streams hold only seven lists; skipping index 2 keeps the remaining categories
        // reading from the right place.
        if (i == 2 && version < kV126) continue; // the utility category came with "V126"
        ReadElements(lists[i], in.NestedCount(1), [&](std::string& s) { s = in.String(); });
    }
}

void CClub::Write(CWriteStream& out) const {
    // All eight lists are always written, so a stream written here carries the utility list.
    for (const auto& l : lists) {
        out.NestedCount(static_cast<std::uint32_t>(l.size()));
        for (const auto& s : l)
            out.String(s);
    }
}

// Exact byte comparison; the first match wins, and -1 means absent.
int FindClub(const std::vector<std::string>& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    return -1;
}

void AddRoundClubs(CClub& clubs, const CScore& round) {
    for (int i = 0; i < CClub::kCategories; ++i) {
        const CText& v = round.ClubField(i);
        // Empty fields are skipped; rounds with drivers "A", "B", "A" give the list A, B.
        if (!v.empty() && FindClub(clubs.lists[i], v) == -1) clubs.lists[i].push_back(v);
    }
}

void RebuildClubs(CClub& clubs, const std::vector<CScore>& rounds) {
    for (auto& l : clubs.lists)
        l.clear();
    for (const auto& r : rounds)
        AddRoundClubs(clubs, r);
}

} // namespace ll
