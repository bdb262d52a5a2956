// Text routines shared by the handicap files and the text reports (CP932 bytes).
#pragma once

#include <string>
#include <string_view>

namespace ll::text {

// Shortens a course name to at most 14 bytes ("倶楽部" dropped, "クラブ" -> "ｸﾗﾌﾞ", ...).
std::string ShortenCourseName(std::string_view name);

// Tenths as full-width text: 125 -> "１２．５", -25 -> "＋２．５", 32767 -> "". Magnitudes of
// 100.0 and more keep all their digits ("１００．０").
std::string FullWidthHandicap(int tenths);

// 6512 -> "6,512", -1234 -> "-1,234".
std::string ThousandsSeparated(long long value);

// The closing rule of the text files: the product tag and the last five characters of the rule
// line replace its end, so the line keeps its length.
std::string FooterRule(std::string_view ruleLine);

// Product tag written into the footer rule.
inline constexpr std::string_view kProductTag = "LinksLedger1.37";

} // namespace ll::text
