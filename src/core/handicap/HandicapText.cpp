/*
 * Helpers shared by the handicap files and dialogs: CP932 formatting built on vsnprintf, tenths
 * split into whole and tenth, blank pairing that steps over whole characters, handicap text output
 * and number parsing, and a file write that reports the system error.
 */
#include "core/handicap/HandicapText.h"

#include "core/records/Score.h"
#include "core/records/Values.h"
#include "core/text/Cp932.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace ll {

std::string FormatSjis(const char* utf8Format, ...) {
    const std::string format = text::Sjis(utf8Format);
    std::va_list args;
    va_start(args, utf8Format);
    // The sizing pass consumes args, so a copy is kept for the second pass, which does the
    // writing.
    std::va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(nullptr, 0, format.c_str(), args);
    va_end(args);
    std::string out;
    if (n > 0) {
        // Adds one byte for the terminator that vsnprintf writes, then removes it. A formatting
        // error or an empty result (n <= 0) leaves the string empty.
        out.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), format.c_str(), again);
        out.resize(static_cast<std::size_t>(n));
    }
    va_end(again);
    return out;
}

std::string TenthsPiece(int tenths, const char* nonNegative, const char* negative) {
    // Widened so that negating the smallest int cannot overflow. For example, -25 is printed as 2
    // and 5 through the negative format.
    long long v = tenths;
    const std::string format = text::Sjis(v >= 0 ? nonNegative : negative);
    if (v < 0) v = -v;
    char buf[64];
    std::snprintf(buf, sizeof buf, format.c_str(), static_cast<int>(v / 10),
                  static_cast<int>(v % 10));
    return buf;
}

const CScoreHalf& HalfOrEmpty(const CScore& round, int index) {
    // A static object, so the returned reference stays valid after the call.
    static const CScoreHalf kEmpty;
    const CScoreHalf* h = round.HalfAt(index);
    return h ? *h : kEmpty;
}

std::string PairBlanksToFullWidth(std::string_view line) {
    static const std::string kFullBlank = text::Sjis("　");
    std::string out;
    out.reserve(line.size());
    std::size_t i = 0;
    while (i < line.size()) {
        // Pairs are taken from the left without overlap, so three blanks give one full-width blank
        // followed by one half-width blank.
        if (line[i] == ' ' && i + 1 < line.size() && line[i + 1] == ' ') {
            out += kFullBlank;
            i += 2;
            continue;
        }
        // Copies a whole character at a time, so a byte inside a two-byte character is never
        // tested as a blank.
        std::size_t n = text::CharLen(line, i);
        out.append(line.substr(i, n));
        i += n;
    }
    return out;
}

std::string HandicapText(int tenths) {
    if (tenths == kNoHandicap) return "";
    long long v = tenths;
    char buf[48];
    if (v < 0)
        std::snprintf(buf, sizeof buf, "+%lld.%lld", -v / 10, -v % 10);
    else
        std::snprintf(buf, sizeof buf, "%lld.%lld", v / 10, v % 10);
    return buf;
}

double LeadingDecimalNumber(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    s.remove_prefix(i);
    bool negative = false;
    std::size_t p = 0;
    // The sign is applied at the end because from_chars does not accept a leading plus.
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
    // At least one digit is required, so ".", "-" and "e5" all read as 0.
    if (mantissa == 0) return 0.0;
    if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
        std::size_t q = p + 1;
        if (q < s.size() && (s[q] == '+' || s[q] == '-')) ++q;
        // An exponent is taken only when a digit follows it, so "1e" and "1e+" both read as 1.
        if (q < s.size() && std::isdigit(static_cast<unsigned char>(s[q]))) {
            p = q;
            digits();
        }
    }
    double v = 0.0;
    std::from_chars(s.data() + start, s.data() + p, v);
    return negative ? -v : v;
}

bool WriteTextFile(const std::string& path, std::string_view bytes, std::string* reason) {
    auto fail = [&](int error) {
        // EIO is used when errno is 0, so that reason always describes a failure.
        if (reason) *reason = std::strerror(error != 0 ? error : EIO);
        return false;
    };
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return fail(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Saved before fclose, which may set errno itself. A failure to close is reported before a
    // short write.
    const int writeError = errno;
    if (std::fclose(f) != 0) return fail(errno);
    if (!written) return fail(writeError);
    return true;
}

} // namespace ll
