// Reading helpers shared by the importers: whole files, the lines of a text file, numbers read
// the way the C library reads them, and searches on CP932 bytes that never start inside a
// two-byte character. Nothing here trusts its input: any bytes give a defined result.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ll {

// The bytes of a regular file; std::nullopt when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// The lines of a text: each ends at LF (a CR just before it is dropped too); the line end is
// not part of the line, and a text ending in a line end has no empty line after it.
class CTextLines {
  public:
    explicit CTextLines(std::string_view bytes);

    // The next line, or std::nullopt at the end of the text.
    std::optional<std::string_view> Next();
    // True when no line is left, or every line left is empty or white space.
    bool OnlyBlankLeft() const { return pos_ >= endOfContent_; }
    // Bytes not yet read; no more lines than this can follow.
    std::size_t BytesLeft() const { return pos_ < bytes_.size() ? bytes_.size() - pos_ : 0; }

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    std::size_t endOfContent_ = 0; // just past the last byte that is not white space
};

// The next K lines of an entry; those past the end of the text are std::nullopt.
template <std::size_t K>
std::array<std::optional<std::string_view>, K> NextLines(CTextLines& lines) {
    std::array<std::optional<std::string_view>, K> out;
    for (auto& l : out)
        l = lines.Next();
    return out;
}

// True when every line given is missing, empty or white space: a record without any field.
template <std::size_t K>
bool AllBlank(const std::array<std::optional<std::string_view>, K>& lines) {
    for (const auto& l : lines)
        if (l && l->find_first_not_of(" \t\r\n\v\f") != std::string_view::npos) return false;
    return true;
}

// True for a date a round can have been played on: a year from 1900 to 2099, a month from 1
// to 12 and a day that month has.
bool IsRoundDate(int year, int month, int day);
// "record N (YYYY/MM/DD)": how a refused date is named in its message (UTF-8).
std::string RecordDateText(std::size_t recordNumber, int year, int month, int day);

// The C library's text-to-integer reading: leading white space skipped, an optional sign,
// digits up to the first other character, 0 when there is no digit. Saturates at the int32
// limits instead of overflowing.
std::int32_t ReadCInt(std::string_view s);

// The text read as a decimal number (leading white space, optional sign, digits with an
// optional fraction and exponent), multiplied by 10 and truncated toward zero. Text that is
// not a number, does not fit a double or gives no finite value reads as 0; results beyond the
// int32 range saturate.
std::int32_t ReadCTenths(std::string_view s);

// Reads the line as sscanf reads it with a format made of literal bytes and "%d" / "%Nd"
// conversions (N a width, a leading 0 allowed). Stops at the first mismatch and returns the
// number of values stored in out (at most maxOut); values not reached keep what they held.
int ScanInts(std::string_view line, std::string_view format, std::int32_t* out, int maxOut);

// Byte offset of the first occurrence of needle in s that starts on a character boundary of
// the CP932 text s, or npos. An empty needle is found at 0.
std::size_t FindChars(std::string_view s, std::string_view needle);
// The same for the last occurrence.
std::size_t FindLastChars(std::string_view s, std::string_view needle);

} // namespace ll
