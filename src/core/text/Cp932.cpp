/*
 * Converts text between CP932 bytes and UTF-8 or UTF-16LE through iconv, and measures and cuts
 * CP932 text by whole characters. Each public converter keeps one thread_local CConverter for its
 * direction. It passes Convert a callback that either picks the replacement for an unconvertible
 * sequence and how many input bytes to skip, or stops the conversion. CutBytes and CharCount step
 * with CharLen, so they never split a two-byte character.
 */
#include "core/text/Cp932.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace ll::text {
namespace {

// One conversion descriptor per direction and thread; iconv_open is far too slow to call per
// string when a whole data file is converted.
class CConverter {
  public:
    CConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        // A failed open throws here, so an existing CConverter always holds a usable descriptor;
        // for a thread_local converter this happens on its thread's first use.
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv_open failed: ") + from + " -> " + to);
    }
    ~CConverter() { iconv_close(cd_); }
    CConverter(const CConverter&) = delete;
    CConverter& operator=(const CConverter&) = delete;

    // Converts in; on an invalid or unconvertible sequence calls onBad(out) and skips
    // skipLen(position) input bytes. Returns false when onBad asks to stop.
    template <class OnBad> bool Convert(std::string_view in, std::string& out, OnBad onBad) {
        // Resets the shift state so that an earlier call on this thread that stopped midway does
        // not affect this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buf[1024];
        while (srcLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            // Output is appended before the result is checked, so bytes converted just before a
            // failure or a full buffer are kept.
            out.append(buf, static_cast<size_t>(dst - buf));
            if (r == static_cast<size_t>(-1)) {
                // E2BIG only means the 1024-byte buffer filled; it was emptied into out above, so
                // the loop simply resumes.
                if (errno == E2BIG) continue;
                // EILSEQ or EINVAL: a byte sequence that does not convert.
                size_t skip = onBad(out, std::string_view(src, srcLeft));
                // Zero is the callback's request to stop; out keeps what was converted up to this
                // point.
                if (skip == 0) return false;
                src += skip;
                srcLeft -= skip;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        // A null input flushes any closing sequence the target encoding needs.
        iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
        out.append(buf, static_cast<size_t>(dst - buf));
        return true;
    }

  private:
    iconv_t cd_;
};

bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

} // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
    if (IsAscii(cp932)) return std::string(cp932);
    thread_local CConverter conv("UTF-8", "CP932");
    std::string out;
    // Only an estimate: 100 input bytes reserve 150, and the string grows past that when needed.
    out.reserve(cp932.size() * 3 / 2);
    conv.Convert(cp932, out, [](std::string& o, std::string_view rest) -> size_t {
        o += "\xEF\xBF\xBD";
        // A lead byte with a byte after it is skipped as a pair, so one broken two-byte character
        // gives one U+FFFD; anything else skips one byte.
        return (IsLeadByte(static_cast<unsigned char>(rest[0])) && rest.size() >= 2) ? 2 : 1;
    });
    return out;
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    thread_local CConverter conv("CP932", "UTF-8");
    std::string out;
    out.reserve(utf8.size());
    // The first unconvertible or malformed sequence stops everything, and the partial output is
    // discarded as nullopt.
    bool ok = conv.Convert(utf8, out, [](std::string&, std::string_view) -> size_t { return 0; });
    if (!ok) return std::nullopt;
    return out;
}

std::string Sjis(std::string_view utf8) {
    auto r = Utf8ToCp932(utf8);
    if (!r) throw std::logic_error("constant text without a CP932 form");
    return *r;
}

std::string Utf16LeToCp932(std::string_view utf16le) {
    thread_local CConverter conv("CP932", "UTF-16LE");
    std::string out;
    out.reserve(utf16le.size());
    conv.Convert(utf16le, out, [](std::string& o, std::string_view rest) -> size_t {
        o += '?';
        // Skip one code unit, or a whole surrogate pair.
        if (rest.size() >= 4) {
            unsigned hi = static_cast<unsigned char>(rest[1]);
            unsigned lo = static_cast<unsigned char>(rest[3]);
            // The input is little-endian, so each unit's high byte sits at offsets 1 and 3; a high
            // surrogate followed by a low surrogate is skipped as one character, giving a single
            // '?'.
            if (hi >= 0xD8 && hi <= 0xDB && lo >= 0xDC && lo <= 0xDF) return 4;
        }
        // An odd final byte is skipped on its own, which ends the loop.
        return rest.size() >= 2 ? 2 : rest.size();
    });
    return out;
}

std::string CutBytes(std::string_view s, std::size_t maxBytes) {
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t n = CharLen(s, i);
        // Stops before a character that would cross the limit: "A" followed by a two-byte
        // character, with maxBytes 2, gives "A".
        if (i + n > maxBytes) break;
        i += n;
    }
    return std::string(s.substr(0, i));
}

std::size_t CharCount(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += CharLen(s, i))
        ++n;
    return n;
}

} // namespace ll::text
