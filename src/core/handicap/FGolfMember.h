// The FGOLF member data as the member dialog edits it, and the handicap text of the FGOLF
// dialogs.
#pragma once

#include <string>
#include <string_view>

namespace ll {

class CGolfDoc;

// Handicap text of the FGOLF dialogs in tenths: the number at the start of the text x 10 + 0.5
// truncated, negated when the text starts with "+" or "-"; empty text gives none (32767). Kept
// within -3276.7 .. +3276.6 so that it fits a round's handicap field.
int ParseFgolfHandicapText(std::string_view text);

// What the member dialog hands back (texts in CP932).
struct CFgolfMemberEdit {
    std::string nickname;
    std::string mixiId;
    std::string prefecture;
    int sex = 0;          // 0 male, 1 female
    std::string hdcpText; // "前回ハンデ" as typed
};

// How many rounds a change of the member's sex to `sex` changes: those whose FGOLF handicap is
// set or whose FGOLF rating, control gross or differential comes out differently.
int FgolfSexChangeRounds(const CGolfDoc& doc, int sex);

// The question asked before the member's sex is changed (UTF-8), naming the new sex and how
// many rounds change; empty when nothing would be lost (no round changes and no member
// handicap is set).
std::string FgolfSexChangeQuestion(const CGolfDoc& doc, int sex);

// OK of the member dialog: takes the texts; a handicap text sets both member handicaps, an
// empty one clears only the last handicap. A change of sex clears every round's FGOLF handicap,
// recomputes its FGOLF values and clears both member handicaps. Marks the document modified.
void ApplyFgolfMemberData(CGolfDoc& doc, const CFgolfMemberEdit& edit);

} // namespace ll
