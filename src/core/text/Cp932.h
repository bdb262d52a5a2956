// Conversion between the CP932 (Shift-JIS) bytes that core keeps and UTF-8 / UTF-16 at the
// edges, plus byte helpers that never split a two-byte character.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ll::text {

// CP932 bytes -> UTF-8. Bytes that are not valid CP932 become U+FFFD; never fails.
std::string Cp932ToUtf8(std::string_view cp932);

// UTF-8 -> CP932 bytes; std::nullopt when a character has no CP932 form or the input is not
// valid UTF-8.
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// UTF-8 literal known to be representable (source constants) -> CP932 bytes.
std::string Sjis(std::string_view utf8);

// UTF-16LE code units (2 bytes each) -> CP932; characters without a CP932 form become '?'.
std::string Utf16LeToCp932(std::string_view utf16le);

// True for the first byte of a two-byte CP932 character.
constexpr bool IsLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Length in bytes (1 or 2) of the character that starts at s[i]; 1 for a lead byte at the end.
inline std::size_t CharLen(std::string_view s, std::size_t i) {
    return (IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
}

// The longest prefix of s that has at most maxBytes bytes and does not end inside a character.
std::string CutBytes(std::string_view s, std::size_t maxBytes);

// Number of characters (a two-byte character counts once).
std::size_t CharCount(std::string_view s);

} // namespace ll::text
