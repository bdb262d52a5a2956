/*
 * Formatting and small arithmetic helpers for the analysis texts, which work on CP932 strings. Fmt
 * and JFmt share one printf-style core that falls back to a heap string when the result does not
 * fit a 256-byte stack buffer; JFmt and J convert UTF-8 literals to CP932 first. The averaging and
 * share functions round half up in fixed point, and the hundredths and thousandths formatters
 * print those fixed-point values. The name tables, colour lists and bar builders keep labels,
 * colours and counts matched by index.
 */
#include "core/analysis/AnalysisFormat.h"

#include "core/text/Cp932.h"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace ll::analysis {

namespace {

// The first vsnprintf consumes ap, so the copy made beforehand is what the second pass reads. For
// a result of 300 characters, n is 300: the buffer is too small, so out is sized to 301 for the
// terminator, filled, and then cut back to 300. A negative n gives an empty string.
std::string VFmt(const char* format, va_list ap) {
    char buf[256];
    va_list copy;
    va_copy(copy, ap);
    int n = std::vsnprintf(buf, sizeof buf, format, ap);
    std::string out;
    if (n < 0) {
        va_end(copy);
        return out;
    }
    if (static_cast<std::size_t>(n) < sizeof buf) {
        out.assign(buf, static_cast<std::size_t>(n));
    } else {
        out.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), format, copy);
        out.resize(static_cast<std::size_t>(n));
    }
    va_end(copy);
    return out;
}

// Upper case of the single-byte letters; two-byte characters are left alone.
std::string UpperAscii(const std::string& s) {
    std::string out = s;
    // Stepping by CharLen keeps the index on character starts, so a CP932 trail byte that happens
    // to lie in 'a'..'z' is never changed.
    for (std::size_t i = 0; i < out.size();) {
        std::size_t len = text::CharLen(out, i);
        if (len == 1 && out[i] >= 'a' && out[i] <= 'z') out[i] = static_cast<char>(out[i] - 32);
        i += len;
    }
    return out;
}

// True when `needle` starts at a character boundary of `hay`.
bool ContainsChars(const std::string& hay, const std::string& needle) {
    if (needle.empty()) return true;
    // Moving i by whole characters means a match that would begin on a trail byte is never tried,
    // so a two-byte character cannot be half-matched. An empty needle always matches.
    for (std::size_t i = 0; i + needle.size() <= hay.size(); i += text::CharLen(hay, i))
        if (hay.compare(i, needle.size(), needle) == 0) return true;
    return false;
}

} // namespace

std::string Fmt(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string s = VFmt(format, ap);
    va_end(ap);
    return s;
}

std::string JFmt(const char* utf8Format, ...) {
    // The format is converted first, so that %s arguments may be CP932 text. A CP932 trail
    // byte is never '%', so the converted format reads the same.
    std::string format = text::Sjis(utf8Format);
    va_list ap;
    va_start(ap, utf8Format);
    std::string s = VFmt(format.c_str(), ap);
    va_end(ap);
    return s;
}

std::string J(const char* utf8) {
    return text::Sjis(utf8);
}

// Rounds half up in hundredths. Sum 7 over count 3 gives (700 + 1) / 3 = 233, which reads as 2.33.
// A zero count gives 0 rather than dividing.
std::int64_t Avg100(std::int64_t sum, std::int64_t count) {
    return count == 0 ? 0 : (sum * 100 + count / 2) / count;
}

std::int64_t Avg1000(std::int64_t sum, std::int64_t count) {
    return count == 0 ? 0 : (sum * 1000 + count / 2) / count;
}

std::int64_t Avg1(std::int64_t sum, std::int64_t count) {
    return count == 0 ? 0 : (sum + count / 2) / count;
}

// Percentage rounded half up; 1 hit out of 3 gives (100 + 1) / 3 = 33. A zero base gives 0.
int Share(std::int64_t hits, std::int64_t base) {
    return base == 0 ? 0 : static_cast<int>((hits * 100 + base / 2) / base);
}

// For non-negative input, 233 prints as "2.33" and 5 prints as "0.05".
std::string Hundredths(std::int64_t a) {
    return Fmt("%lld.%02lld", static_cast<long long>(a / 100), static_cast<long long>(a % 100));
}

// The sign is handled first and the magnitude is formatted separately; 0 prints as "+0.00" and
// -125 as "-1.25".
std::string SignedHundredths(std::int64_t a) {
    if (a >= 0)
        return Fmt("+%lld.%02lld", static_cast<long long>(a / 100),
                   static_cast<long long>(a % 100));
    return Fmt("-%lld.%02lld", static_cast<long long>(-a / 100), static_cast<long long>(-a % 100));
}

std::string SignedThousandths(std::int64_t m) {
    if (m >= 0)
        return Fmt("+%lld.%03lld", static_cast<long long>(m / 1000),
                   static_cast<long long>(m % 1000));
    return Fmt("-%lld.%03lld", static_cast<long long>(-m / 1000),
               static_cast<long long>(-m % 1000));
}

std::string Thousandths(std::int64_t m) {
    return Fmt("%lld.%03lld", static_cast<long long>(m / 1000), static_cast<long long>(m % 1000));
}

// A value of zero is shown as "*" instead of "0.000".
std::string PuttThousandths(std::int64_t m) {
    return m == 0 ? std::string("*") : Thousandths(m);
}

// "%%" prints a literal percent sign, so 45 becomes "45%".
std::string Percent(std::int64_t v) {
    return Fmt("%lld%%", static_cast<long long>(v));
}

// A zero base writes the same fixed-width cell with zeros, " 0% (   0)", so columns stay aligned.
std::string ShareCell(int count, int base) {
    if (base == 0) return Fmt("%2d%% (%4d)", 0, 0);
    return Fmt("%2d%% (%4d)", Share(count, base), count);
}

// Non-positive input gives 0. Up to 1800 the code is 18000 / a, so 600 gives 30 and 50 gives 360.
// Above 1800 it is negative and rounded, so 3600 gives -((3600 + 90) / 180) = -20.
int FrequencyCode(std::int64_t a) {
    if (a <= 0) return 0;
    if (a <= 1800) return static_cast<int>(18000 / a);
    return static_cast<int>(-((a + 90) / 180));
}

// Code 0 gives empty text. Negative codes use the per-hole form, so -20 reads as 2.0. Codes below
// 180 use the holes form, so 30 reads as 3.0. Larger codes use the rounds form, so 360 reads as
// 360 / 180 = 2 and (360 / 18) % 10 = 0, giving 2.0.
std::string FrequencyText(int code) {
    if (code == 0) return {};
    if (code < 0) return JFmt("1ﾎｰﾙに付き%d.%d回", -code / 10, -code % 10);
    if (code < 180) return JFmt("%d.%dﾎｰﾙに付き1回", code / 10, code % 10);
    return JFmt("%d.%dﾗｳﾝﾄﾞに付き1回", code / 180, (code / 18) % 10);
}

// i must be 0 to 5; it is used unchecked as an array index. The table is built on the first call
// only.
const std::string& ScoreCategoryName(int i) {
    static const std::array<std::string, 6> kNames = {J("ｲｰｸﾞﾙ"), J("ﾊﾞｰﾃﾞｨ"), J("ﾊﾟｰ"),
                                                      J("ﾎﾞｷﾞｰ"), J("ﾀﾞﾎﾞ"),   J("ﾄﾘﾌﾟﾙ")};
    return kNames[static_cast<std::size_t>(i)];
}

// i must be 0 to 4, unchecked, in the same order as the putt counts it labels.
const std::string& PuttClassName(int i) {
    static const std::array<std::string, 5> kNames = {J("ﾁｯﾌﾟｲﾝ"), J("1ﾊﾟｯﾄ"), J("2ﾊﾟｯﾄ"),
                                                      J("3ﾊﾟｯﾄ"), J("4ﾊﾟｯﾄ")};
    return kNames[static_cast<std::size_t>(i)];
}

// code must be 0 to 6; it is used directly as the index.
const std::string& WeatherName(int code) {
    static const std::array<std::string, 7> kNames = {
        J("晴れ"), J("晴れ／曇り"), J("曇り"), J("曇り／雨"), J("雨"), J("その他"), J("不明")};
    return kNames[static_cast<std::size_t>(code)];
}

// The colour order is matched by index with the six score category labels in CategoryBar.
const std::vector<CRgb>& SixColours() {
    static const std::vector<CRgb> kColours = {colour::kYellow, colour::kRed,  colour::kGreen,
                                               colour::kCyan,   colour::kBlue, colour::kBlack};
    return kColours;
}

const std::vector<CRgb>& FiveColours() {
    static const std::vector<CRgb> kColours = {colour::kYellow, colour::kRed, colour::kGreen,
                                               colour::kCyan, colour::kBlue};
    return kColours;
}

// labels[i], colours[i] and counts[i] all describe the same category, so every index must match
// across the three.
CBarData CategoryBar(const std::array<int, 6>& counts, int total) {
    CBarData b;
    for (int i = 0; i < 6; ++i)
        b.labels.push_back(ScoreCategoryName(i));
    b.colours = SixColours();
    b.counts.assign(counts.begin(), counts.end());
    b.total = total;
    return b;
}

CBarData PuttClassBar(const std::array<int, 5>& counts, int total) {
    CBarData b;
    for (int i = 0; i < 5; ++i)
        b.labels.push_back(PuttClassName(i));
    b.colours = FiveColours();
    b.counts.assign(counts.begin(), counts.end());
    b.total = total;
    return b;
}

// The name is upper-cased first, so "bent" matches "BENT". Bent is tested before korai, so a name
// holding both gives 0; a name holding neither gives 2.
int GrassType(const std::string& greenName) {
    static const std::array<std::string, 3> kBent = {J("ベント"), J("ﾍﾞﾝﾄ"), "BENT"};
    static const std::array<std::string, 4> kKorai = {J("コーライ"), J("ｺｰﾗｲ"), J("高麗"), "KORAI"};
    std::string up = UpperAscii(greenName);
    for (const auto& k : kBent)
        if (ContainsChars(up, k)) return 0;
    for (const auto& k : kKorai)
        if (ContainsChars(up, k)) return 1;
    return 2;
}

// The CP932 name is built once, on the first call, and the same reference is returned from then
// on.
const std::string& SummaryRowName() {
    static const std::string kName = J("■ データ全体 ■");
    return kName;
}

} // namespace ll::analysis
