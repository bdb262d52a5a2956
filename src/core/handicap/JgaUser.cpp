/*
 * Turns the JGA user dialog's texts into the document's JGA record, parsing the handicap text into
 * tenths without rounding.
 */
#include "core/handicap/JgaUser.h"

#include "core/datafile/GolfDoc.h"
#include "core/handicap/HandicapText.h"
#include "core/records/Values.h"

namespace ll {

int ParseJgaHandicapText(std::string_view text) {
    if (text.empty()) return kNoHandicap;
    const bool plus = text[0] == '+' || text[0] == '-';
    // No half is added before truncation, unlike the FGOLF parser. So "+2.57" gives 25.7, then 25,
    // then -25.
    double v = LeadingDecimalNumber(plus ? text.substr(1) : text) * 10.0;
    if (!(v < 32767.0)) v = 32766.0; // also catches NaN
    if (v < -32767.0) v = -32767.0;
    const int t = static_cast<int>(v);
    return plus ? -t : t;
}

void ApplyJgaUserData(CGolfDoc& doc, const CJgaUserEdit& edit) {
    doc.jga.playerName = edit.playerName;
    doc.jga.homeCourse = edit.homeCourse;
    doc.jga.hdcp = ParseJgaHandicapText(edit.hdcpText);
    doc.MarkModified();
}

} // namespace ll
