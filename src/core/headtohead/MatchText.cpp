/*
 * Keeps the dialog's texts in one array in EMatchText order and converts them once with
 * text::Sjis. It formats a text by scanning the converted bytes character by character and
 * replacing the placeholders.
 */
#include "core/headtohead/MatchText.h"

#include "core/text/Cp932.h"

#include <array>

namespace ll {

namespace {

// Entries must follow the EMatchText order, because MatchText indexes this array by the enumerator
// value.
constexpr std::array<const char*, static_cast<std::size_t>(EMatchText::Count)> kTexts = {
    "%d件のﾃﾞｰﾀがあります。",
    "ﾁｪｯｸのついた %d件のﾃﾞｰﾀが対象となります。（全 %d件）",
    "ﾎﾟｲﾝﾄ累計：%s",
    "ﾎﾟｲﾝﾄ累計：なし",
    "なし",
    "■平均■",
    "同伴",
    "他組",
    "ﾗｳﾝﾄﾞ数：%d （%d勝%d敗%d分）   ﾊﾝﾃﾞ戦：%d （%d勝%d敗%d分）   ﾎﾟｲﾝﾄ：%s",
    "%d%%",
    "*",
};

} // namespace

const std::string& MatchText(EMatchText id) {
    // The converted copies are built on the first call; later calls return references into this
    // static table.
    static const auto table = [] {
        std::array<std::string, kTexts.size()> t;
        for (std::size_t i = 0; i < kTexts.size(); ++i)
            t[i] = text::Sjis(kTexts[i]);
        return t;
    }();
    return table[static_cast<std::size_t>(id)];
}

std::string FormatMatchText(EMatchText id, std::initializer_list<std::string> args) {
    const std::string& f = MatchText(id);
    auto next = args.begin();
    std::string out;
    for (std::size_t i = 0; i < f.size();) {
        // Steps by whole characters, so a '%' byte inside a double-byte character is never taken
        // as a placeholder.
        std::size_t n = text::CharLen(f, i);
        if (n == 1 && f[i] == '%' && i + 1 < f.size()) {
            char c = f[i + 1];
            if (c == '%') {
                out += '%';
                i += 2;
                continue;
            }
            if (c == 'd' || c == 's') {
                // A placeholder with no argument left prints nothing; extra arguments are ignored.
                if (next != args.end()) out += *next++;
                i += 2;
                continue;
            }
        }
        // A '%' at the end or before any other character is copied as it is.
        out.append(f, i, n);
        i += n;
    }
    return out;
}

} // namespace ll
