/*
 * Turns raw input bytes into what the importers parse: whole regular files, LF-separated lines,
 * integers and tenths read by C library rules, sscanf-like integer scanning, and searches in CP932
 * text that only try character starts. The number readers share the helpers in the anonymous
 * namespace, so each one skips white space with IsCSpace and stops at the first byte that is not
 * part of the number. Numbers out of range saturate, and text without a number reads as 0 rather
 * than failing.
 */
#include "core/import/ImportText.h"

#include "core/text/Cp932.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sys/stat.h>
#include <system_error>

namespace ll {

namespace {

// White space as the C locale's isspace sees it: blank, plus bytes 9 to 13 (tab, LF, VT, FF, CR).
bool IsCSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// ReadSignedDigits keeps its values small enough that this clamp never sees an overflowed number.
std::int32_t Saturate(long long v) {
    if (v > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// Sign and digits from s[i], at most `width` characters; i moves past what was read. False
// when no digit was read.
bool ReadSignedDigits(std::string_view s, std::size_t& i, std::size_t width, long long& value) {
    // end is i + width but never past the text, so a width of npos means "to the end".
    std::size_t end = width < s.size() - i ? i + width : s.size();
    bool neg = false;
    if (i < end && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    long long n = 0;
    std::size_t start = i;
    // Digits past 10'000'000'000 are still consumed but no longer added, so n stays far below the
    // long long limit: "99999999999999" stops growing at 99999999999, and Saturate then gives
    // 2147483647.
    for (; i < end && IsDigit(s[i]); ++i)
        if (n < 10'000'000'000LL) n = n * 10 + (s[i] - '0');
    value = neg ? -n : n;
    return i > start;
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    // fstat on the opened stream's descriptor checks the very file that was opened; directories,
    // devices and other non-regular files give std::nullopt.
    struct stat st {};
    if (::fstat(::fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        return std::nullopt;
    }
    std::string bytes;
    char buf[65536];
    std::size_t n;
    // Reads until fread returns 0; ferror afterwards tells a read error from the normal end of
    // file, and an error discards whatever was read.
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        bytes.append(buf, n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return bytes;
}

CTextLines::CTextLines(std::string_view bytes) : bytes_(bytes) {
    // Backs up over trailing white space so OnlyBlankLeft turns true once pos_ passes the last
    // visible byte: for "a\n\n  \n" endOfContent_ is 1, and after "a" is read pos_ is 2.
    endOfContent_ = bytes.size();
    while (endOfContent_ > 0 && IsCSpace(bytes[endOfContent_ - 1]))
        --endOfContent_;
}

std::optional<std::string_view> CTextLines::Next() {
    if (pos_ >= bytes_.size()) return std::nullopt;
    std::size_t eol = bytes_.find('\n', pos_);
    std::string_view line;
    if (eol == std::string_view::npos) {
        line = bytes_.substr(pos_);
        // The last line has no LF, so its bytes are returned as they stand.
        pos_ = bytes_.size();
    } else {
        line = bytes_.substr(pos_, eol - pos_);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Skips the LF; when it was the last byte, pos_ reaches the end and the next call returns
        // nullopt, so no empty line follows.
        pos_ = eol + 1;
    }
    return line;
}

bool IsRoundDate(int year, int month, int day) {
    if (year < 1900 || year > 2099 || month < 1 || month > 12 || day < 1) return false;
    // February gets 29 days here; the leap-year test below refuses the 29th in other years.
    static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (day > kDays[month - 1]) return false;
    // Gregorian rule: 2000/02/29 passes, 1900/02/29 does not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return !(month == 2 && day == 29 && !leap);
}

std::string RecordDateText(std::size_t recordNumber, int year, int month, int day) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "レコード %zu (%04d/%02d/%02d)", recordNumber, year, month, day);
    return buf;
}

std::int32_t ReadCInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsCSpace(s[i]))
        ++i;
    long long v = 0;
    // A sign is taken only directly before the digits, so " - 5" reads as 0.
    if (!ReadSignedDigits(s, i, s.size(), v)) return 0;
    return Saturate(v);
}

std::int32_t ReadCTenths(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsCSpace(s[i]))
        ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    // from_chars takes no sign of its own here, and only the plain decimal forms are numbers.
    if (i >= s.size() || !(IsDigit(s[i]) || s[i] == '.')) return 0;
    double v = 0;
    // Example: " -1.25" gives v = 1.25, then t = trunc(-12.5) = -12.
    auto r = std::from_chars(s.data() + i, s.data() + s.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || !std::isfinite(v)) return 0;
    double t = std::trunc((neg ? -v : v) * 10.0);
    // A finite v can still overflow when multiplied by 10; that case reads as 0, not as a
    // saturated value.
    if (!std::isfinite(t)) return 0;
    // The limits are compared as doubles before the cast, because casting an out-of-range double
    // to int32 is undefined.
    if (t >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (t <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(t);
}

int ScanInts(std::string_view line, std::string_view format, std::int32_t* out, int maxOut) {
    std::size_t i = 0, f = 0;
    int stored = 0;
    while (f < format.size()) {
        char fc = format[f];
        // A conversion is "%" followed by anything but a second "%".
        if (fc == '%' && f + 1 < format.size() && format[f + 1] != '%') {
            ++f;
            std::size_t width = 0;
            // Digits after "%" are the field width; "%04d" gives width 4, since the leading 0 is
            // just one more digit.
            while (f < format.size() && IsDigit(format[f]))
                width = width * 10 + static_cast<std::size_t>(format[f++] - '0');
            if (f >= format.size() || format[f] != 'd') return stored; // not a form we read
            ++f;
            // Without a width, ReadSignedDigits may read to the end of the line.
            if (width == 0) width = std::string_view::npos;
            // Like sscanf, a conversion skips leading white space in the line.
            while (i < line.size() && IsCSpace(line[i]))
                ++i;
            long long v = 0;
            if (i >= line.size() || !ReadSignedDigits(line, i, width, v)) return stored;
            // The value is read before the room check, so when out is full the scan stops with the
            // count unchanged.
            if (stored >= maxOut) return stored;
            // Example: "20040506" with "%4d%2d%2d" stores 2004, 5 and 6 and returns 3.
            out[stored++] = Saturate(v);
            continue;
        }
        if (fc == '%') {
            if (f + 1 >= format.size()) return stored; // a lone "%" at the end
            ++f;                                       // "%%" matches one "%"
        }
        // White space in the format matches any run of white space in the line, including none.
        if (IsCSpace(fc)) {
            while (i < line.size() && IsCSpace(line[i]))
                ++i;
            ++f;
            continue;
        }
        // Any other byte must match exactly; after "%%" this compares the line against the second
        // "%".
        if (i >= line.size() || line[i] != format[f]) return stored;
        ++i;
        ++f;
    }
    return stored;
}

std::size_t FindChars(std::string_view s, std::string_view needle) {
    if (needle.empty()) return 0;
    // Steps by text::CharLen so only character starts are tried; compare fails when fewer than
    // needle.size() bytes remain.
    for (std::size_t i = 0; i < s.size(); i += text::CharLen(s, i))
        if (s.compare(i, needle.size(), needle) == 0) return i;
    return std::string_view::npos;
}

std::size_t FindLastChars(std::string_view s, std::string_view needle) {
    if (needle.empty()) return 0;
    std::size_t found = std::string_view::npos;
    // Scans forward over the whole text and keeps the last hit, since character boundaries can
    // only be found from the start.
    for (std::size_t i = 0; i < s.size(); i += text::CharLen(s, i))
        if (s.compare(i, needle.size(), needle) == 0) found = i;
    return found;
}

} // namespace ll
