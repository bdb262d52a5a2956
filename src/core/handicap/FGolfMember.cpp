#include "core/handicap/FGolfMember.h"

#include "core/datafile/GolfDoc.h"
#include "core/handicap/HandicapText.h"
#include "core/records/Values.h"

namespace ll {

int ParseFgolfHandicapText(std::string_view text) {
    if (text.empty()) return kNoHandicap;
    bool plus = text[0] == '+' || text[0] == '-';
    double v = LeadingDecimalNumber(plus ? text.substr(1) : text) * 10.0 + 0.5;
    if (!(v < 32767.0)) v = 32766.0;
    if (v < -32767.0) v = -32767.0;
    int t = static_cast<int>(v);
    return plus ? -t : t;
}

void ApplyFgolfMemberData(CGolfDoc& doc, const CFgolfMemberEdit& edit) {
    CFGolf& m = doc.fgolf;
    m.nickname = edit.nickname;
    m.mixiId = edit.mixiId;
    m.prefecture = edit.prefecture;
    if (!edit.hdcpText.empty()) {
        m.lastHdcp = ParseFgolfHandicapText(edit.hdcpText);
        m.prevHdcp = m.lastHdcp;
    } else {
        m.lastHdcp = kNoHandicap;
    }
    if (edit.sex != m.sex) {
        m.sex = edit.sex;
        for (CScore& r : doc.rounds) {
            r.fgolfHandicap = kNoHandicap;
            r.ComputeFgolfValues(m.sex);
        }
        m.lastHdcp = kNoHandicap;
        m.prevHdcp = kNoHandicap;
    }
    doc.MarkModified();
}

} // namespace ll
