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

// OK of the member dialog: takes the texts; a handicap text sets both member handicaps, an
// empty one clears only the last handicap. A change of sex clears every round's FGOLF handicap,
// recomputes its FGOLF values and clears both member handicaps. Marks the document modified.
void ApplyFgolfMemberData(CGolfDoc& doc, const CFgolfMemberEdit& edit);

} // namespace ll
