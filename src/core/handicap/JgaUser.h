// The JGA user data as the user information dialog edits it.
#pragma once

#include <string>
#include <string_view>

namespace ll {

class CGolfDoc;

// Handicap text of the JGA dialogs in tenths: empty text gives none (32767); text starting
// with "+" or "-" gives minus the number after that character x 10, truncated toward zero; any
// other text the number x 10, truncated. The number is the decimal number at the start of the
// text (0 when there is none). Kept within -3276.7 .. +3276.6 so that it fits a round's
// handicap field, to which a new round's handicap is preset.
int ParseJgaHandicapText(std::string_view text);

// What the user information dialog hands back (texts in CP932).
struct CJgaUserEdit {
    std::string playerName;
    std::string homeCourse;
    std::string hdcpText; // as typed
};

// OK of the user information dialog: takes the texts and the handicap, marks the document
// modified.
void ApplyJgaUserData(CGolfDoc& doc, const CJgaUserEdit& edit);

} // namespace ll
