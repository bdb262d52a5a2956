/*
 * Maps a numbered slot to the name field it stands for, and makes equal texts of many rounds share
 * one block through a single pool.
 */
#include "core/records/RoundTexts.h"

#include "core/text/TextPool.h"

namespace ll {

CText* RoundText(CScore& round, RoundTextSlot slot) {
    // The slot splits into kind and index: 3 * 256 + 2 = 770 gives Half, index 2. A kind outside
    // the enum falls through to nullptr.
    const int index = slot % 256;
    switch (static_cast<ERoundText>(slot / 256)) {
    case ERoundText::Course:
        return &round.course;
    case ERoundText::Green:
        return &round.green;
    case ERoundText::Tee:
        return &round.tee;
    case ERoundText::Half:
        return index < static_cast<int>(round.halves.size())
                   ? &round.halves[static_cast<std::size_t>(index)].name
                   : nullptr;
    case ERoundText::MatchGroup:
        return index < static_cast<int>(round.matches.size())
                   ? &round.matches[static_cast<std::size_t>(index)].group
                   : nullptr;
    case ERoundText::MatchName:
        return index < static_cast<int>(round.matches.size())
                   ? &round.matches[static_cast<std::size_t>(index)].name
                   : nullptr;
    case ERoundText::Club:
        return index < CClub::kCategories ? &round.ClubField(index) : nullptr;
    }
    return nullptr;
}

void ShareRoundTexts(std::vector<CScore>& rounds) {
    // The pool lives only for this call, so texts are shared only among the rounds passed in
    // together.
    CTextPool pool;
    const auto share = [&pool](CText& t) { t = pool.ShareText(t); };
    for (CScore& r : rounds) {
        ForEachRoundText(r, [&](RoundTextSlot, CText& t) { share(t); });
        for (CText* t : {&r.comment, &r.diary, &r.caddieName})
            share(*t);
    }
}

} // namespace ll
