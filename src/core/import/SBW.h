// The SBW95 import: a ".sb4" file is a plain run of 573-byte records, one per round, each
// starting with the signature "SB4". Every record becomes a CScore.
#pragma once

#include "core/import/Import.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ll {

// One SBW95 record as read (the fields the import uses, in file order).
class CSBW {
  public:
    static constexpr std::size_t kRecordSize = 573;

    std::array<unsigned char, 3> signature{};
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    std::int16_t weather = 0;
    std::int16_t wind = 0;
    std::string comment;
    std::string course;
    std::uint16_t grass = 0;
    std::array<std::string, 3> halfNames;
    // Hole blocks: half 1's holes 1..9, then half 2's, then half 3's.
    std::array<std::int16_t, 27> par{};
    std::array<std::int16_t, 27> yards{};
    std::array<std::int16_t, 27> strokes{};
    std::array<std::int16_t, 27> putts{};
    std::array<std::int16_t, 27> ob{};
    std::array<std::string, 3> companions;
    std::array<std::int16_t, 3> companionTotals{};

    // Fills the record from the first kRecordSize bytes; false (record untouched) when fewer.
    bool Read(std::string_view bytes);
    bool HasSignature() const;
    // The round this record stands for; the FGOLF course rating uses the member's sex.
    CScore Convert(int fgolfSex) const;
};

// Splits a tee marker off an SBW95 half name and normalises both: the tee in brackets or after
// a tee word goes to `tee`, "OUT"/"IN"/"ｺｰｽ" become their full-width forms and the name ends
// up containing "コース"; `tee` becomes one of the four tee words ("レギュラー" when empty).
// Both are CP932 bytes; searches never match inside a two-byte character.
void NormalizeHalfName(std::string& name, std::string& tee);

// Reads an SBW95 file's bytes. The record count is the length divided by 573 (a shorter rest
// is ignored). A record without the signature ends the reading with a message; the rounds
// before it are kept. When no round could be read (no whole record, or the first record is
// not SBW95) the result is not ok and the document must stay as it was.
CImportResult ImportSbw95(std::string_view bytes, int fgolfSex,
                          const ImportProgress& progress = {});
// The same from a file; a file that cannot be opened gives the "cannot open" message.
CImportResult ImportSbw95File(const std::string& path, int fgolfSex,
                              const ImportProgress& progress = {});

} // namespace ll
