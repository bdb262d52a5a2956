/*
 * Turns the FGOLF member dialog's input into document state: handicap texts become tenths, and a
 * change of sex is first previewed on copies of the rounds, then applied to the document. The
 * caller can therefore ask FgolfSexChangeQuestion before ApplyFgolfMemberData changes the rounds
 * and the member handicaps and marks the document modified.
 */
#include "core/handicap/FGolfMember.h"

#include "core/datafile/GolfDoc.h"
#include "core/handicap/HandicapText.h"
#include "core/records/Values.h"

#include <cstdio>

namespace ll {

int ParseFgolfHandicapText(std::string_view text) {
    if (text.empty()) return kNoHandicap;
    // A leading sign is dropped and the result negated. So "+2.5" gives 25.5, truncated to 25, and
    // returns -25, matching HandicapText. "12.34" gives 123.9, truncated to 123.
    bool plus = text[0] == '+' || text[0] == '-';
    double v = LeadingDecimalNumber(plus ? text.substr(1) : text) * 10.0 + 0.5;
    // Written as a negated test so that NaN also ends at the upper limit.
    if (!(v < 32767.0)) v = 32766.0;
    if (v < -32767.0) v = -32767.0;
    int t = static_cast<int>(v);
    return plus ? -t : t;
}

int FgolfSexChangeRounds(const CGolfDoc& doc, int sex) {
    int changed = 0;
    for (const CScore& r : doc.rounds) {
        // Works on a copy whose handicap is cleared, exactly as ApplyFgolfMemberData treats the
        // round, so the document is left unchanged. A difference in any of the five fields counts
        // the round once.
        CScore after = r;
        after.fgolfHandicap = kNoHandicap;
        after.ComputeFgolfValues(sex);
        if (after.fgolfHandicap != r.fgolfHandicap ||
            after.fgolfCourseRating != r.fgolfCourseRating ||
            after.fgolfControlGross != r.fgolfControlGross ||
            after.fgolfDifferential != r.fgolfDifferential || after.fgolfYardage != r.fgolfYardage)
            ++changed;
    }
    return changed;
}

std::string FgolfSexChangeQuestion(const CGolfDoc& doc, int sex) {
    const int rounds = FgolfSexChangeRounds(doc, sex);
    const bool handicaps = doc.fgolf.lastHdcp != kNoHandicap || doc.fgolf.prevHdcp != kNoHandicap;
    if (rounds == 0 && !handicaps) return {};
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "性別を「%s」に変更すると、%d件のラウンドのFGOLFハンデが消去され、"
                  "コースレートとディファレンシャルが計算し直されます。\n"
                  "前回ハンデも消去されます。\n\n変更しますか？",
                  sex == 1 ? "女" : "男", rounds);
    return buf;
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
    // Runs after the handicap text has been taken, so a change of sex discards even a handicap
    // typed in the same dialog.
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
