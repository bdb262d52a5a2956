// Texts and entry rules of the World Handicap System values: the reasons a round does not
// count, the checks of the course editor's and score sheet's fields (each naming the field it
// refuses), and parsing and formatting of the values as typed.
#pragma once

#include "core/records/Course.h"
#include "core/records/Score.h"
#include "core/whs/WhsHistory.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ll {

// Ranges accepted where the values are typed (tenths for ratings and PCC).
inline constexpr int kWhsRatingMin = 500, kWhsRatingMax = 900;   // 18 holes
inline constexpr int kWhsRating9Min = 250, kWhsRating9Max = 450; // nine holes
inline constexpr int kWhsSlopeMin = 55, kWhsSlopeMax = 155;
inline constexpr int kWhsPccMin = -10, kWhsPccMax = 30;

// Why a round does not count (UTF-8); empty for EWhsReason::None.
std::string_view WhsReasonText(EWhsReason reason);
// Why a tee has no course handicap (UTF-8); empty for Ok.
std::string_view WhsTeeStatusText(EWhsTeeStatus status);
// "none", "soft", "hard".
std::string_view WhsCapKey(EWhsCap cap);

// The first field a check refuses.
enum class EWhsField { None, Rating, Slope, StrokeIndex, Pcc };
struct CWhsFieldError {
    EWhsField field = EWhsField::None;
    int holes = 18; // what the rating was checked for (18 or 9)
    int hole = -1;  // StrokeIndex: 0..8, the hole whose value is refused
    bool ok() const { return field == EWhsField::None; }
};
// The warning for a refused field (UTF-8), naming it; empty when none is refused.
std::string WhsFieldMessage(const CWhsFieldError& error);

// A course rating in tenths for 18 or nine holes: in range, or -1 (none) when allowed.
bool WhsRatingInRange(int tenths, int holes);
bool WhsSlopeInRange(int slope);
bool WhsPccInRange(int tenths);

// A slope beside an 18-hole rating (0: not entered).
CWhsFieldError CheckCourseSlope(const CCourseSlope& slope);
// A nine-hole rating: the rating is required, the slope in range.
CWhsFieldError CheckCourseNineRate(const CCourseNineRate& rate);
// A half's stroke indexes: each 0 (not entered) or 1..18, none twice.
CWhsFieldError CheckStrokeIndexes(const std::array<std::int8_t, 9>& strokeIndex);
// A round's own values for a score of `holes` holes (rating -1 and slope 0: take the course's).
CWhsFieldError CheckRoundWhs(const CScoreWhs& whs, int holes);

// Index text: 125 -> "12.5", -15 -> "+1.5"; empty for none.
std::string WhsIndexText(std::optional<int> tenths);
// A typed index: "12.4", "+1.5" or "-1.5" (both plus), at most one decimal, up to 54.0 either
// way. None for anything else.
std::optional<int> ParseWhsIndex(std::string_view text);
// A typed PCC: "1", "+1.0", "-0.5"; within -1.0 to +3.0. None for anything else.
std::optional<int> ParseWhsPcc(std::string_view text);
// A typed slope: whole number 55..155. None for anything else.
std::optional<int> ParseWhsSlope(std::string_view text);

} // namespace ll
