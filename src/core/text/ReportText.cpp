/*
 * Formats text for the handicap files and text reports, always working on CP932 bytes.
 * ShortenCourseName and FooterRule rewrite the ends of lines. EndsWith makes sure a matched ending
 * starts on a character boundary, and the number formatters build full-width or comma-grouped
 * digits.
 */
#include "core/text/ReportText.h"

#include "core/records/Values.h"
#include "core/text/Cp932.h"

#include <cstdlib>

namespace ll::text {

namespace {

// True when s ends in tail and tail starts on a character of s (a half-width katakana ending
// can also be the trail byte of a two-byte character followed by more katakana).
bool EndsWith(std::string_view s, std::string_view tail) {
    if (s.size() < tail.size() || s.substr(s.size() - tail.size()) != tail) return false;
    const std::size_t start = s.size() - tail.size();
    std::size_t i = 0;
    // Walks whole characters from the front; landing exactly on start shows the tail does not
    // begin on a trail byte.
    while (i < start)
        i += CharLen(s, i);
    return i == start;
}

// Full-width digits "０".."９" in CP932: 0x82 0x4F .. 0x82 0x58.
std::string FullDigit(int d) {
    std::string s(2, '\0');
    s[0] = static_cast<char>(0x82);
    // d must be 0..9 for the result to stay within the full-width digits.
    s[1] = static_cast<char>(0x4F + d);
    return s;
}

} // namespace

std::string ShortenCourseName(std::string_view in) {
    // Built once from UTF-8 constants; Sjis throws if one of them had no CP932 form.
    static const std::string kClubKanji = Sjis("倶楽部");
    static const std::string kClub = Sjis("クラブ");
    static const std::string kCountry = Sjis("カントリー");
    static const std::string kGolf = Sjis("ゴルフ");
    static const std::string kClubHalf = Sjis("ｸﾗﾌﾞ");
    static const std::string kCountryHalf = Sjis("ｶﾝﾄﾘｰ");
    static const std::string kGolfHalf = Sjis("ｺﾞﾙﾌ");
    std::string name(in);
    // Each pass drops or shortens one ending, or else cuts to 14 bytes, so the name always shrinks
    // and the loop ends at 14 bytes or fewer. Full-width endings are tried first, so a later pass
    // may drop the half-width form left behind: ゴルフ becomes ｺﾞﾙﾌ (6 to 4 bytes) and, if the name
    // is still 15 bytes or more, is then removed.
    while (name.size() >= 15) {
        auto replaceEnd = [&](const std::string& tail, const std::string& by) {
            name = name.substr(0, name.size() - tail.size()) + by;
        };
        if (EndsWith(name, kClubKanji))
            replaceEnd(kClubKanji, "");
        else if (EndsWith(name, kClub))
            replaceEnd(kClub, kClubHalf);
        else if (EndsWith(name, kCountry))
            replaceEnd(kCountry, kCountryHalf);
        else if (EndsWith(name, kGolf))
            replaceEnd(kGolf, kGolfHalf);
        else if (EndsWith(name, kClubHalf))
            replaceEnd(kClubHalf, "");
        else if (EndsWith(name, kCountryHalf))
            replaceEnd(kCountryHalf, "");
        else if (EndsWith(name, kGolfHalf))
            replaceEnd(kGolfHalf, "");
        else
            name = CutBytes(name, 14); // never ends inside a two-byte character
    }
    return name;
}

std::string FullWidthHandicap(int tenths) {
    if (tenths == kNoHandicap) return "";
    std::string s;
    // Widened to long long so that negating the smallest int cannot overflow.
    long long m = tenths;
    if (m < 0) {
        s += Sjis("＋");
        m = -m;
    }
    std::string whole;
    long long w = m / 10;
    // The do-while writes at least one digit, so 5 gives "０．５" rather than a bare point.
    do {
        whole.insert(0, FullDigit(static_cast<int>(w % 10)));
        w /= 10;
    } while (w > 0);
    s += whole;
    s += Sjis("．");
    s += FullDigit(static_cast<int>(m % 10));
    return s;
}

std::string ThousandsSeparated(long long value) {
    // Negated in unsigned arithmetic, so even the smallest long long yields its magnitude.
    unsigned long long a = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                     : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(a);
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes before each digit whose count of remaining digits is a multiple of three:
        // for 6512, n is 4, and the comma falls before index 1.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string FooterRule(std::string_view rule) {
    // Too short to hold the tag plus five tail bytes, so the rule is returned unchanged.
    if (rule.size() < 5 + kProductTag.size()) return std::string(rule);
    std::string_view tail = rule.substr(rule.size() - 5);
    // Prefix, tag and the five tail bytes add up to the input length: a 30-byte rule keeps 10
    // bytes, then the 15-byte tag, then the last 5.
    std::string out(rule.substr(0, rule.size() - 5 - kProductTag.size()));
    out += kProductTag;
    out += tail;
    return out;
}

} // namespace ll::text
