// The Handicap Index as the index dialog shows it and copies it: the summary lines, the table
// of rounds (newest first, every value as text) and the whole as tab-separated text.
//
// Texts are CP932 like the rounds' own texts (course names go in unchanged).
#pragma once

#include "core/whs/WhsHistory.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ll {

enum class EWhsColumn {
    Used,           // "●" used for the index, "○" in the record only
    Date,           // "2024/05/02"
    Course,         // the round's course
    Holes,          // 18, 9, or empty
    AdjustedGross,  // AGS
    Rating,         // "71.5"
    Slope,          // "128"
    Par,            // "72"
    Pcc,            // "0.0", "+1.0", "-0.5"
    CourseHandicap, // "15", "+1" for a plus handicap
    Differential,   // "19.0", "-5.6"
    Exceptional,    // "-1.0", "-2.0" or empty: the reduction this score set off
    IndexAfter,     // "12.4", "+1.5" after the round's day
    Note,           // why the round does not count, or the reduction its differential carries
};
inline constexpr int kWhsColumnCount = 14;

struct CWhsColumnInfo {
    EWhsColumn column;
    const char* title;    // UTF-8, short (the table's header)
    const char* longName; // UTF-8, what the title stands for (the header's tool tip)
    bool right;           // numbers: aligned right
};
// The columns in their order.
std::span<const CWhsColumnInfo> WhsColumns();

// The rows of the table: indexes into history.rounds, newest first (later date first; on one
// day the round later in the document first).
std::vector<int> WhsRowsNewestFirst(const CWhsHistory& history);

// A cell's text (CP932). round: the document's round of the result.
std::string WhsCellText(const CWhsRoundResult& result, const CScore& round, EWhsColumn column);

// "2024/05/02".
std::string WhsDateText(std::int32_t dateKey);
// A course handicap as a golfer writes it: "15", "+1" for a plus handicap.
std::string WhsCourseHandicapText(int strokes);
// Tenths with a sign where it matters: "-5.6", "0.0", "19.0" (a differential).
std::string WhsTenthsText(int tenths);
// PCC: "0.0", "+1.0", "-0.5".
std::string WhsPccText(int tenths);

// The summary (UTF-8, for the dialog's labels): the index ("12.4", "+1.5", or "なし"), the Low
// Handicap Index ("10.2", or "なし" below 20 scores), the cap state and the number of scores.
struct CWhsSummary {
    std::string index;
    std::string lowIndex;
    std::string cap;
    std::string scores;
    // One line under the index when there is none yet: how many scores it still needs.
    std::string note;
};
CWhsSummary WhsSummary(const CWhsHistory& history);
// "キャップなし", "ソフトキャップ", "ハードキャップ" (UTF-8).
std::string WhsCapText(EWhsCap cap);

// Everything the dialog shows, as text for the clipboard (CP932, lines ended by "\n"): the
// summary as "name<TAB>value" lines with the date it is computed for, a blank line, then the
// table's header and its rows newest first, cells separated by tabs.
std::string WhsHistoryText(const CWhsHistory& history, const std::vector<CScore>& rounds,
                           std::int32_t asOf);
// The same for printing in a fixed-pitch font: the summary's values in one column and the
// table's cells padded with blanks to the widest of their column (numbers aligned right), one
// blank between columns.
std::string WhsHistoryPrintText(const CWhsHistory& history, const std::vector<CScore>& rounds,
                                std::int32_t asOf);

} // namespace ll
