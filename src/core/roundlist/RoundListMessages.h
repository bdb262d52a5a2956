// Messages of the round list, its column choice, printout and CSV export (UTF-8).
#pragma once

#include <string_view>

namespace ll {

// The CSV file cannot be created (error icon).
inline constexpr std::string_view kCsvCannotWrite = "ファイルを書き込み出来ません!!";
// OK in the column-choice dialog with no shown column (warning icon).
inline constexpr std::string_view kColumnChoiceEmpty = "少なくとも一つは選択して下さい";
// The printer font of the list printout cannot be made (error icon).
inline constexpr std::string_view kPrintFontError = "CreateFont error!!";

} // namespace ll
