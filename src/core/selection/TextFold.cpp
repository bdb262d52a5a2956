/*
 * Folds CP932 text into a canonical form for matching. Unicode ranges are converted once into
 * three per-character tables (kana, width, case) keyed by two-byte code, and FoldOne chains them
 * for one character. For each of the sixteen option sets a complete map of every single byte and
 * two-byte code is then built lazily from FoldOne, so FoldTextInto folds with one lookup per
 * character. ContainsText searches folded text without matching half a character.
 */
#include "core/selection/TextFold.h"

#include "core/text/Cp932.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace ll {

namespace {

// A fold result: up to two bytes (len 0 = the character has no fold).
struct CFolded {
    std::uint8_t len = 0;
    char b[2] = {0, 0};
};

// Encodes one code point as UTF-8 (the tables are built from Unicode ranges).
std::string Utf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// Splits a UTF-8 literal into its characters.
std::vector<std::string> Chars(std::string_view utf8) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.emplace_back(utf8.substr(i, n));
        i += n;
    }
    return out;
}

class CFoldTables {
  public:
    std::vector<CFolded> kana, width, upper; // indexed by the two-byte code

    // Each table has one entry per 16-bit value so a two-byte code indexes it directly; an entry
    // left at len 0 means no fold.
    CFoldTables() : kana(65536), width(65536), upper(65536) {
        // Hiragana -> katakana (U+3041..U+3093 -> U+30A1..U+30F3), and the iteration marks.
        for (char32_t cp = 0x3041; cp <= 0x3093; ++cp)
            Add(kana, Utf8(cp), Utf8(cp + 0x60));
        Add(kana, Utf8(0x309D), Utf8(0x30FD));
        Add(kana, Utf8(0x309E), Utf8(0x30FE));

        // Full-width ASCII forms -> ASCII, the ideographic blank -> " ", "￥" -> "\".
        for (char32_t cp = 0xFF01; cp <= 0xFF5E; ++cp)
            Add(width, Utf8(cp), Utf8(cp - 0xFEE0));
        Add(width, Utf8(0x3000), " ");
        Add(width, Utf8(0xFFE5), "\\");
        // Katakana and the kana signs -> half-width.
        auto full = Chars("。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテト"
                          "ナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜");
        auto half = Chars("｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ"
                          "ﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ");
        // The two literals pair up by position, so their orders must stay aligned; the bound on
        // both sizes stops at the shorter one.
        for (std::size_t i = 0; i < full.size() && i < half.size(); ++i)
            Add(width, full[i], half[i]);
        auto voiced = Chars("ガギグゲゴザジズゼゾダヂヅデドバビブベボヴ");
        auto voicedBase = Chars("ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎｳ");
        for (std::size_t i = 0; i < voiced.size(); ++i)
            Add(width, voiced[i], voicedBase[i] + "ﾞ");
        auto semi = Chars("パピプペポ");
        auto semiBase = Chars("ﾊﾋﾌﾍﾎ");
        for (std::size_t i = 0; i < semi.size(); ++i)
            Add(width, semi[i], semiBase[i] + "ﾟ");

        // Lower -> upper case: full-width Latin, Greek, Cyrillic.
        for (char32_t cp = 0xFF41; cp <= 0xFF5A; ++cp)
            Add(upper, Utf8(cp), Utf8(cp - 0x20));
        for (char32_t cp = 0x03B1; cp <= 0x03C9; ++cp)
            if (cp != 0x03C2) Add(upper, Utf8(cp), Utf8(cp - 0x20));
        for (char32_t cp = 0x0430; cp <= 0x044F; ++cp)
            Add(upper, Utf8(cp), Utf8(cp - 0x20));
        // Ё lies outside the 0x0430..0x044F run and sits 0x50 above its capital, so it is added on
        // its own.
        Add(upper, Utf8(0x0451), Utf8(0x0401));
    }

  private:
    // Records from -> to when both have a CP932 form and from is a two-byte character.
    static void Add(std::vector<CFolded>& table, const std::string& fromUtf8,
                    const std::string& toUtf8) {
        auto from = text::Utf8ToCp932(fromUtf8);
        auto to = text::Utf8ToCp932(toUtf8);
        // Pairs that CP932 cannot hold, that start from a one-byte character or that map to more
        // than two bytes are dropped silently, so a range may add fewer entries than it spans.
        if (!from || !to || from->size() != 2 || to->empty() || to->size() > 2) return;
        CFolded& f = table[Code(*from, 0)];
        f.len = static_cast<std::uint8_t>(to->size());
        f.b[0] = (*to)[0];
        f.b[1] = to->size() > 1 ? (*to)[1] : 0;
    }

  public:
    // Needs i + 1 < s.size(); the lead byte becomes the high byte, e.g. bytes 0x82 0xA0 give
    // 0x82A0.
    static unsigned Code(std::string_view s, std::size_t i) {
        return (static_cast<unsigned char>(s[i]) << 8) | static_cast<unsigned char>(s[i + 1]);
    }
};

const CFoldTables& Tables() {
    // A function-local static is built on first use and initialised only once even with concurrent
    // callers.
    static const CFoldTables tables; // built once, never changed
    return tables;
}

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Appends the upper-case form of the characters in s (one or two characters).
void AppendUpper(std::string& out, std::string_view s, const CFoldTables& t) {
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = text::CharLen(s, i);
        if (n == 2) {
            const CFolded& f = t.upper[CFoldTables::Code(s, i)];
            if (f.len)
                out.append(f.b, f.len);
            else
                out.append(s.substr(i, 2));
        } else {
            out += UpperAscii(s[i]);
        }
        i += n;
    }
}

// The fold of one character, step by step (kana, then width, then case); appends to out.
void FoldOne(std::string& out, std::string_view s, const CTextFold& fold) {
    const CFoldTables& t = Tables();
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = text::CharLen(s, i);
        if (n == 1) {
            char c = s[i++];
            // One-byte characters get no kana or width fold, only blank removal and the ASCII case
            // fold.
            if (fold.ignoreBlanks && c == ' ') continue;
            out += fold.foldCase ? UpperAscii(c) : c;
            continue;
        }
        unsigned code = CFoldTables::Code(s, i);
        i += 2;
        // The full-width blank is removed here, before the width fold could turn it into " ".
        if (fold.ignoreBlanks && code == 0x8140) continue;
        char cur[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        std::size_t len = 2;
        if (fold.foldKana) {
            const CFolded& f = t.kana[code];
            if (f.len) {
                cur[0] = f.b[0];
                cur[1] = f.b[1];
                len = f.len;
            }
        }
        // The kana fold always yields two bytes, so "が" becomes "ガ" and then "ｶﾞ" when the width
        // fold is also on.
        if (fold.foldWidth && len == 2) {
            const CFolded& f = t.width[CFoldTables::Code(std::string_view(cur, 2), 0)];
            if (f.len) {
                cur[0] = f.b[0];
                cur[1] = f.b[1];
                len = f.len;
            }
        }
        // Case folding runs on the width-folded result, so "ａ" with both folds becomes "a" and
        // then "A"; with case alone it becomes "Ａ".
        if (fold.foldCase)
            AppendUpper(out, std::string_view(cur, len), t);
        else
            out.append(cur, len);
    }
}

// Every character's whole fold under one choice of options, looked up in one step. A fold
// never makes a character longer, so the folded text fits in the bytes of the original.
struct CFoldMap {
    // Only entries whose high byte is a lead byte are filled; the rest stay zero and are never
    // read.
    std::vector<CFolded> two = std::vector<CFolded>(65536); // by two-byte code; len 0 = dropped
    std::array<CFolded, 256> one{};                         // by single byte

    explicit CFoldMap(const CTextFold& fold) {
        std::string out;
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!text::IsLeadByte(static_cast<unsigned char>(lead))) continue;
            for (unsigned trail = 0; trail < 256; ++trail) {
                const char c[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                out.clear();
                // Each entry is FoldOne's result for the isolated character, so one lookup gives
                // exactly the step-by-step fold.
                FoldOne(out, std::string_view(c, 2), fold);
                Set(two[(lead << 8) | trail], out);
            }
        }
        for (unsigned b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            out.clear();
            FoldOne(out, std::string_view(&c, 1), fold);
            Set(one[b], out);
        }
    }

    static void Set(CFolded& f, const std::string& s) {
        f.len = static_cast<std::uint8_t>(s.size());
        f.b[0] = s.size() > 0 ? s[0] : 0;
        f.b[1] = s.size() > 1 ? s[1] : 0;
    }
};

const CFoldMap& FoldMap(const CTextFold& fold) {
    // The four options form a four-bit index, e.g. CTextFold::Name() gives 1 | 4 | 8 = 13.
    const int key = (fold.ignoreBlanks ? 1 : 0) | (fold.foldKana ? 2 : 0) |
                    (fold.foldWidth ? 4 : 0) | (fold.foldCase ? 8 : 0);
    static std::array<std::unique_ptr<CFoldMap>, 16> maps;
    static std::array<std::once_flag, 16> built;
    // call_once builds each map at most once, on first use, and makes concurrent first callers
    // wait for it.
    std::call_once(built[static_cast<std::size_t>(key)],
                   [&] { maps[static_cast<std::size_t>(key)] = std::make_unique<CFoldMap>(fold); });
    return *maps[static_cast<std::size_t>(key)];
}

} // namespace

std::string FoldText(std::string_view s, const CTextFold& fold) {
    std::string out;
    FoldTextInto(out, s, fold);
    return out;
}

void FoldTextInto(std::string& out, std::string_view s, const CTextFold& fold) {
    // With no option set the text is copied unchanged and no map is built.
    if (!fold.ignoreBlanks && !fold.foldKana && !fold.foldWidth && !fold.foldCase) {
        out.assign(s);
        return;
    }
    const CFoldMap& m = FoldMap(fold);
    // The output is sized to the input and shrunk at the end, since no entry writes more bytes
    // than it consumed.
    out.resize(s.size());
    char* p = out.data();
    const unsigned char* in = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    for (std::size_t i = 0; i < n;) {
        const CFolded* f;
        // A lead byte with no trail byte at the end of the text is looked up as a single byte.
        if (text::IsLeadByte(in[i]) && i + 1 < n) {
            f = &m.two[(static_cast<unsigned>(in[i]) << 8) | in[i + 1]];
            i += 2;
        } else {
            f = &m.one[in[i]];
            i += 1;
        }
        if (f->len > 0) p[0] = f->b[0];
        if (f->len > 1) p[1] = f->b[1];
        p += f->len;
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
}

bool ContainsText(std::string_view haystack, std::string_view needle) {
    if (needle.empty()) return true;
    // boundary advances by whole characters and only ever increases, because find returns
    // positions in rising order, so the total walk over haystack is linear.
    std::size_t boundary = 0;
    for (std::size_t pos = haystack.find(needle); pos != std::string_view::npos;
         pos = haystack.find(needle, pos + 1)) {
        while (boundary < pos)
            boundary += text::CharLen(haystack, boundary);
        // When boundary steps past pos the match began on a trail byte and is rejected, and the
        // search resumes from pos + 1.
        if (boundary == pos) return true;
    }
    return false;
}

} // namespace ll
