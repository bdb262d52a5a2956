// Editing the course dictionary: the list operations of the course editor's pages (courses,
// and a course's greens, halves, tees and ratings), the rename of an entry into the rounds that
// use it, and the rebuild of the whole dictionary from the rounds.
//
// Every operation is a small command object: its parameters, Check (the refusals, nothing
// changed) and Apply (the change; it marks the document modified). The yardage table of a
// course follows every change to its greens, halves and tees.
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/dictionaries/DictionaryList.h"
#include "core/roundlist/RoundList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

// The four name lists of the editor.
enum class ECourseList { Course, Green, Half, Tee };

// A name list: the courses, or the greens, halves or tees of the course at index course.
struct CCourseListRef {
    ECourseList list = ECourseList::Course;
    int course = -1; // not used for the course list
};

// The kind name of a list in messages (UTF-8): "コース", "グリーン", "ハーフ",
// "ティーグラウンド".
std::string_view CourseListKind(ECourseList list);
// The family's texts for a list.
dict::CListTexts CourseListTexts(ECourseList list);

// The names of a list in order; empty when the course does not exist.
std::vector<std::string> CourseListNames(const CourseList& courses, CCourseListRef where);
// Number of entries of a list (0 when the course does not exist).
int CourseListSize(const CourseList& courses, CCourseListRef where);

enum class ECourseEditStatus {
    Ok,
    EmptyName,     // nothing to do
    BlankName,     // blanks only: "<kind>を入力して下さい。"
    AlreadyExists, // "すでに登録済みです : '%s'" / "すでに登録済みです。"
    SameName,      // "同じ名前です : '%s'"
    NoList,        // the course of a green, half, tee or rating list does not exist
    NoEntry,       // the index is not an entry of the list
};

// Appends a name at the end of a list.
struct CAddCourseEntry {
    CCourseListRef where;
    std::string name;
    ECourseEditStatus Check(const CGolfDoc& doc) const;
    // The new entry's index.
    int Apply(CGolfDoc& doc) const;
};

// Renames an entry and, in the rounds of the list's lines, every use of the old name; the
// lines of the changed rounds become selected, all others unselected. When another entry
// already has the new name it is removed first (with its yardages, or with the whole course),
// so the renamed entry keeps its own data under the taken name. The course's data that names
// a green, half or tee follows the rename (CarryRenameIntoCourseData); its slopes, nine-hole
// ratings and stroke indexes go along with it.
struct CRenameCourseEntry {
    CCourseListRef where;
    int index = -1;
    std::string newName;

    struct CResult {
        int index = -1; // the renamed entry's index after a merge
        int rounds = 0; // rounds changed (a round counts once)
    };
    ECourseEditStatus Check(const CGolfDoc& doc) const;
    CResult Apply(CGolfDoc& doc, CRoundList& list) const;
};

// The JGA course ratings, which refer to a green, half or tee by name, follow a rename of
// that entry. A rating the renamed entry brings along takes
// the place of one that already stood under the new name for the same combination (the data
// of a merged-away entry gives way, as its yardages do); every other rating stays.
void CarryRenameIntoCourseData(CCourse& course, ECourseList list, const std::string& oldName,
                               const std::string& newName);

// Removes an entry (a green, half or tee with its yardages and the slopes, nine-hole ratings
// and stroke indexes that name it); the rounds stay as they are.
struct CDeleteCourseEntry {
    CCourseListRef where;
    int index = -1;
    ECourseEditStatus Check(const CGolfDoc& doc) const;
    void Apply(CGolfDoc& doc) const;
};

// Moves an entry to the top, up or down; at the end of the list nothing changes.
struct CMoveCourseEntry {
    CCourseListRef where;
    int index = -1;
    dict::EMove move = dict::EMove::Up;
    ECourseEditStatus Check(const CGolfDoc& doc) const;
    // The entry's index afterwards; the document is marked modified only when it moved.
    int Apply(CGolfDoc& doc) const;
};

// Sorts a list ascending by name (byte-wise, the exchange sort of the family).
struct CSortCourseList {
    CCourseListRef where;
    ECourseEditStatus Check(const CGolfDoc& doc) const;
    void Apply(CGolfDoc& doc) const;
};

// ---- ratings --------------------------------------------------------------------------------

// Appends a rating unless the course has one for the same green, tee and pair of halves (in
// either order).
struct CAddCourseRate {
    int course = -1;
    CCourseRate rate;
    ECourseEditStatus Check(const CGolfDoc& doc) const;
    int Apply(CGolfDoc& doc) const;
};

// Overwrites a rating (no duplicate test).
struct CModifyCourseRate {
    int course = -1;
    int index = -1;
    CCourseRate rate;
    ECourseEditStatus Check(const CGolfDoc& doc) const;
    void Apply(CGolfDoc& doc) const;
};

struct CDeleteCourseRate {
    int course = -1;
    int index = -1;
    ECourseEditStatus Check(const CGolfDoc& doc) const;
    void Apply(CGolfDoc& doc) const;
};

struct CMoveCourseRate {
    int course = -1;
    int index = -1;
    dict::EMove move = dict::EMove::Up;
    ECourseEditStatus Check(const CGolfDoc& doc) const;
    int Apply(CGolfDoc& doc) const;
};

// Ascending by green, front half, back half, tee (byte-wise), then rating.
struct CSortCourseRates {
    int course = -1;
    ECourseEditStatus Check(const CGolfDoc& doc) const;
    void Apply(CGolfDoc& doc) const;
};

// The rating in tenths as "%d.%d"; empty for none (-1).
std::string FormatCourseRating(int tenths);
// The ratings the entry dialog accepts, in tenths: 50.0 to 90.0.
inline constexpr int kMinCourseRating = 500;
inline constexpr int kMaxCourseRating = 900;
// A typed rating: a decimal number (ASCII digits, one optional point) times ten, truncated
// toward zero, so "70.25" is 702. None for empty, malformed, negative or too large text.
std::optional<int> ParseCourseRating(std::string_view text);

// The first field the rating entry dialog refuses, in the order it checks them. RatingRange: a
// number outside kMinCourseRating..kMaxCourseRating.
enum class ECourseRateField { None, Green, HalfA, HalfB, Tee, Rating, RatingRange };
ECourseRateField CheckCourseRateFields(const CCourseRate& rate);
// The entry dialog's OK: reads the typed rating into rate.rating (-1 when it is refused) and
// returns the first field refused: the names, then the rating (Rating when empty or not a
// number, RatingRange for any number outside the range, negative or huge ones included).
ECourseRateField ReadCourseRateEntry(CCourseRate& rate, std::string_view ratingText);
// The warning for a refused field (UTF-8).
std::string_view CourseRateFieldMessage(ECourseRateField field);

// ---- rebuild --------------------------------------------------------------------------------

// Empties the course dictionary and builds it again from every round in the order of the
// round array (as adding each round does, without hole-number flags). The World Handicap
// System values typed into the dictionary (slopes, nine-hole ratings, stroke indexes) are kept
// where the rebuilt course still has their names.
void RebuildCourseDictionary(CGolfDoc& doc);

// Texts of the editor (UTF-8).
inline constexpr std::string_view kCourseRebuildQuestion =
    "いったんｺｰｽ辞書を全て削除して、\nもう一度ｽｺｱﾃﾞｰﾀから再構築します。\nよろしいですか？";
inline constexpr std::string_view kCourseNoCourse = "先に、コースを選択して下さい。";
inline constexpr std::string_view kRateAlreadyExists = "すでに登録済みです。";
inline constexpr std::string_view kRateModifyNoSelection = "修正したいデータを選択して下さい。";
inline constexpr std::string_view kRateDeleteNoSelection = "削除したいデータを選択して下さい。";
inline constexpr std::string_view kRateMoveNoSelection = "移動したいデータを選択して下さい。";
inline constexpr std::string_view kRateConfirmDelete = "データを削除します。よろしいですか？";

} // namespace ll
