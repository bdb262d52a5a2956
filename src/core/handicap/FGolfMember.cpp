#include "core/handicap/FGolfMember.h"

#include "core/datafile/GolfDoc.h"
#include "core/records/Values.h"

#include <cctype>
#include <charconv>

namespace ll {

namespace {

// The decimal number at the start of s (after blanks): sign, digits, point, digits, exponent.
// Text without one reads as 0.
double LeadingNumber(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    s.remove_prefix(i);
    bool negative = false;
    std::size_t p = 0;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) negative = s[p++] == '-';
    const std::size_t start = p;
    auto digits = [&] {
        std::size_t n = 0;
        while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p])))
            ++p, ++n;
        return n;
    };
    std::size_t mantissa = digits();
    if (p < s.size() && s[p] == '.') {
        ++p;
        mantissa += digits();
    }
    if (mantissa == 0) return 0.0;
    if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
        std::size_t q = p + 1;
        if (q < s.size() && (s[q] == '+' || s[q] == '-')) ++q;
        if (q < s.size() && std::isdigit(static_cast<unsigned char>(s[q]))) {
            p = q;
            digits();
        }
    }
    double v = 0.0;
    std::from_chars(s.data() + start, s.data() + p, v);
    return negative ? -v : v;
}

} // namespace

int ParseFgolfHandicapText(std::string_view text) {
    if (text.empty()) return kNoHandicap;
    bool plus = text[0] == '+' || text[0] == '-';
    double v = LeadingNumber(plus ? text.substr(1) : text) * 10.0 + 0.5;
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
