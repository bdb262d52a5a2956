// The name fields of a round, named and visited one by one.
#pragma once

#include "core/records/Club.h"
#include "core/records/Score.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace ll {

// The name fields of a round that the dictionaries rename: course, green, tee, each half's name,
// each companion's group and name, and the eight club fields. A field is named by a small
// number (ERoundText * 256 + index).
enum class ERoundText : std::uint16_t { Course, Green, Tee, Half, MatchGroup, MatchName, Club };
using RoundTextSlot = std::uint16_t;
constexpr RoundTextSlot MakeRoundTextSlot(ERoundText kind, int index) {
    return static_cast<RoundTextSlot>(static_cast<int>(kind) * 256 + index);
}
// A set of kinds of name fields (the bits RoundTextBit), for the watch of a rename that can only
// touch some of them: reading the others would cost time on a large file.
constexpr std::uint32_t RoundTextBit(ERoundText kind) {
    return 1u << static_cast<unsigned>(kind);
}
inline constexpr std::uint32_t kAllRoundTexts = 0x7F;

// The field, or nullptr when the round has no such half, companion or club.
CText* RoundText(CScore& round, RoundTextSlot slot);
// Calls f(slot, text) for every name field of the round of the kinds given.
// Round is CScore or const CScore, and f takes the text as CText& or const CText& to match.
template <class Round, class F>
requires std::is_same_v<std::remove_const_t<Round>, CScore>
void ForEachRoundText(Round& round, F&& f, std::uint32_t kinds = kAllRoundTexts) {
    const auto has = [kinds](ERoundText k) { return (kinds & RoundTextBit(k)) != 0; };
    if (has(ERoundText::Course)) f(MakeRoundTextSlot(ERoundText::Course, 0), round.course);
    if (has(ERoundText::Green)) f(MakeRoundTextSlot(ERoundText::Green, 0), round.green);
    if (has(ERoundText::Tee)) f(MakeRoundTextSlot(ERoundText::Tee, 0), round.tee);
    if (has(ERoundText::Half))
        for (std::size_t i = 0; i < round.halves.size() && i < 256; ++i)
            f(MakeRoundTextSlot(ERoundText::Half, static_cast<int>(i)), round.halves[i].name);
    if (has(ERoundText::MatchGroup) || has(ERoundText::MatchName))
        for (std::size_t i = 0; i < round.matches.size() && i < 256; ++i) {
            if (has(ERoundText::MatchGroup))
                f(MakeRoundTextSlot(ERoundText::MatchGroup, static_cast<int>(i)),
                  round.matches[i].group);
            if (has(ERoundText::MatchName))
                f(MakeRoundTextSlot(ERoundText::MatchName, static_cast<int>(i)),
                  round.matches[i].name);
        }
    if (has(ERoundText::Club))
        for (int i = 0; i < CClub::kCategories; ++i)
            f(MakeRoundTextSlot(ERoundText::Club, i), round.ClubField(i));
}

// Makes equal short texts of the rounds (the name fields, notes and caddie) one block each, as
// a data file read gives them: rounds built by an import share their names.
void ShareRoundTexts(std::vector<CScore>& rounds);

} // namespace ll
