// The text of one cell of the round list, produced on demand from the round (CP932).
#pragma once

#include "core/records/Score.h"

#include <string>

namespace ll {

// Cell text of a column kind (0..79); "---" for any other kind. Kind 0 ("No") gives an empty
// text: the list numbers its lines itself (NoCellText). Only the diary (kind 79) is cut, to
// its first 255 bytes without splitting a character; every other text is whole.
std::string CellText(const CScore& round, int kind);

// Longest text the list shows in a cell, in bytes.
constexpr std::size_t kListCellMaxBytes = 255;

// The text the list shows: CellText cut to kListCellMaxBytes (never inside a character), and
// for kind 0 the line's position plus one as "%4d".
std::string ListCellText(const CScore& round, int kind, int position);

// "%4d" of position + 1: the "No" column of the list and of the printout.
std::string NoCellText(int position);

// Weather (0..6) and wind (0..3) texts; "*" for a value outside the table.
std::string WeatherText(int weather);
std::string WindText(int wind);

// Tenths as "%d.%d" ("*" handling is the caller's): 725 -> "72.5", 5 -> "0.5".
std::string TenthsText(int tenths);

} // namespace ll
