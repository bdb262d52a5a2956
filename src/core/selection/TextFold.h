// Text normalisation for the selection conditions, on CP932 bytes, one character at a time
// (a two-byte character is never split or matched half).
#pragma once

#include <string>
#include <string_view>

namespace ll {

struct CTextFold {
    bool ignoreBlanks = false; // drop " " and the full-width blank
    bool foldKana = false;     // hiragana -> katakana (so that the width fold can follow)
    bool foldWidth = false;    // full-width -> half-width: letters, digits, signs, katakana
                               // ("ガ" -> "ｶﾞ"), the full-width blank -> " "
    bool foldCase = false;     // lower -> upper case: ASCII, full-width Latin, Greek, Cyrillic

    // The folding of course and companion names: blanks removed, width and case folded.
    static CTextFold Name() { return {true, false, true, true}; }
};

// Applies the chosen folds. For a two-byte character the kana fold comes first, then the width
// fold, then the case fold; a single-byte character only has its case folded.
std::string FoldText(std::string_view cp932, const CTextFold& fold);
// The same into out (its contents replaced, its storage reused): for folding many fields.
void FoldTextInto(std::string& out, std::string_view cp932, const CTextFold& fold);

// True when needle occurs in haystack starting at a character boundary (an empty needle
// always occurs).
bool ContainsText(std::string_view haystack, std::string_view needle);

} // namespace ll
