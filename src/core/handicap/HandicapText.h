// Text pieces of the handicap files and dialogs: formatting into CP932, the full-width blank
// replacement of the declaration files, handicap texts and writing a file.
#pragma once

#include <string>
#include <string_view>

namespace ll {

class CScore;
class CScoreHalf;

// printf into CP932 bytes. The format is a UTF-8 literal (converted before formatting, so a
// width such as "%-18s" counts bytes of CP932 text); %s arguments must be CP932 already.
std::string FormatSjis(const char* utf8Format, ...) __attribute__((format(printf, 1, 2)));

// Each pair of half-width blanks, scanning from the left without overlap and without splitting
// a two-byte character, becomes one full-width blank "　".
std::string PairBlanksToFullWidth(std::string_view line);

// A value in tenths by one of two formats taking (whole, tenth): the first for a value of 0 or
// more, the second with the magnitude for a negative value ("%2d.%d" / "-%d.%d").
std::string TenthsPiece(int tenths, const char* utf8NonNegative, const char* utf8Negative);

// The half at index, or a half without any value when the round has none there.
const CScoreHalf& HalfOrEmpty(const CScore& round, int index);

// Tenths as typed in the dialogs: 125 -> "12.5", -25 -> "+2.5", none -> "".
std::string HandicapText(int tenths);

// The decimal number at the start of the text (after blanks): optional sign, digits, decimal
// point, digits, optional exponent; anything after it is ignored. Text without one reads as 0.
double LeadingDecimalNumber(std::string_view text);

// Writes the bytes to path, creating or truncating it. False when the file cannot be created
// or written completely (EHandicapMessage::CannotCreateFile); reason, when given, then receives
// the system's description of the failure.
bool WriteTextFile(const std::string& path, std::string_view bytes, std::string* reason = nullptr);

} // namespace ll
