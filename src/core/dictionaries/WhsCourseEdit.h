// The course editor's World Handicap System values: the slope beside each 18-hole rating, the
// list of nine-hole ratings (with the family's add / modify / delete / move / sort) and the
// stroke indexes of each half. Each change is a command object like the editor's others:
// Check refuses without changing anything, Apply changes and marks the document modified.
#pragma once

#include "core/dictionaries/CourseDictionary.h"
#include "core/whs/WhsFields.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ll {

// ---- slopes beside the 18-hole ratings ------------------------------------------------------

// The slope of the rating's green, pair of halves (either order) and tee; 0 when none.
int SlopeOfRate(const CCourse& course, const CCourseRate& rate);

// The slope that goes with a rating just added or modified: the names of `rate` get `slope`
// (0 removes theirs). before: the rating's names until now (a modified rating); when they
// differ, the slope of the old names goes unless another rating still has them.
struct CSetRateSlope {
    int course = -1;
    std::optional<CCourseRate> before;
    CCourseRate rate;
    int slope = 0;
    CWhsFieldError Check(const CGolfDoc& doc) const; // the slope's range
    void Apply(CGolfDoc& doc) const;
};

// After a rating was deleted: its slope goes too, unless another rating has the same names.
void DropRateSlope(CGolfDoc& doc, int course, const CCourseRate& removed);

// ---- nine-hole ratings ----------------------------------------------------------------------

// The first field the nine-hole rating dialog refuses, in its order.
enum class ENineRateField { None, Green, Half, Tee, Rating, Slope };
ENineRateField CheckNineRateFields(const CCourseNineRate& rate);
// The warning for a refused field (UTF-8).
std::string NineRateFieldMessage(ENineRateField field);

// Appends a nine-hole rating unless the course has one for the same green, half and tee.
struct CAddCourseNineRate {
    int course = -1;
    CCourseNineRate rate;
    ECourseEditStatus Check(const CGolfDoc& doc) const;
    int Apply(CGolfDoc& doc) const;
};

// Overwrites a nine-hole rating; refused when another entry has the new green, half and tee.
struct CModifyCourseNineRate {
    int course = -1;
    int index = -1;
    CCourseNineRate rate;
    ECourseEditStatus Check(const CGolfDoc& doc) const;
    void Apply(CGolfDoc& doc) const;
};

struct CDeleteCourseNineRate {
    int course = -1;
    int index = -1;
    ECourseEditStatus Check(const CGolfDoc& doc) const;
    void Apply(CGolfDoc& doc) const;
};

struct CMoveCourseNineRate {
    int course = -1;
    int index = -1;
    dict::EMove move = dict::EMove::Up;
    ECourseEditStatus Check(const CGolfDoc& doc) const;
    // The entry's index afterwards; modified only when it moved.
    int Apply(CGolfDoc& doc) const;
};

// Ascending by green, half, tee (byte-wise), then rating and slope.
struct CSortCourseNineRates {
    int course = -1;
    ECourseEditStatus Check(const CGolfDoc& doc) const;
    void Apply(CGolfDoc& doc) const;
};

// ---- stroke indexes -------------------------------------------------------------------------

// The nine stroke indexes of a half of a course (0: not entered).
struct CSetStrokeIndexes {
    int course = -1;
    int half = -1;
    std::array<std::int8_t, 9> strokeIndex{};
    // A value outside 1..18 or one repeated within the half, naming the hole.
    CWhsFieldError Check() const { return CheckStrokeIndexes(strokeIndex); }
    // False when the half does not exist, the values are refused or nothing changes.
    bool Apply(CGolfDoc& doc) const;
};

// One stroke index as typed: empty is 0 (not entered), "1".."18" the value; anything else
// (other text, 0, 19 and more) none, which the editor refuses naming the hole.
std::optional<int> ParseStrokeIndex(std::string_view text);

// A slope as typed beside a rating: empty is 0 (none); a whole number is the value, checked
// for its range when the entry is accepted; anything else none.
std::optional<int> ParseSlopeField(std::string_view text);
// "%d", empty for 0.
std::string SlopeFieldText(int slope);

// Texts of the editor's pages (UTF-8).
inline constexpr std::string_view kNineRateAlreadyExists = "すでに登録済みです。";

} // namespace ll
