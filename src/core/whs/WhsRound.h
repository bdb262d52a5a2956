// One round under the World Handicap System: which holes make its score, the rating, slope
// and par it was played under, the adjusted gross score hole by hole and its differential.
//
// Which holes count:
// - 18 holes: the two halves the round names for its JGA values (`jgaHalfA`, `jgaHalfB`),
//   both played in full. On a 27-hole day the third nine does not count, so the 18 holes are
//   the same ones the JGA course rating of the round belongs to.
// - 9 holes: exactly nine holes played, all of one half (a half is played when it has a name),
//   once the player has an index.
// - anything else does not count, with the reason.
// A hole is played when its strokes are entered (above 0).
//
// Values: a round's rating is its own (CScoreWhs), else for 18 holes its JGA course rating,
// else the course dictionary's for its green, halves and tee; its slope its own, else the
// dictionary's. Par comes from the round's halves.
//
// Strokes received: the holes are ranked by their stroke index (the course half's, by the
// half's name), ties in play order; with stroke indexes 1-18 once each over the two halves the
// rank is the stroke index, and nine holes are ranked 1-9. Missing stroke indexes matter only
// when the course handicap does not spread evenly over the holes and a hole's score is above
// the lowest limit it could have: then the round cannot be scored.
#pragma once

#include "core/records/Course.h"
#include "core/records/Score.h"
#include "core/whs/WhsRules.h"

#include <array>
#include <optional>

namespace ll {

// Why a round does not count (None: it counts). The first that applies, in this order.
enum class EWhsReason {
    None,
    NotCounted,       // the golfer set the round not to count
    AfterAsOf,        // played after the date the history is computed for
    NoScore,          // no hole played
    FewerThanNine,    // 1 to 8 holes
    NineNotOneHalf,   // nine holes spread over halves
    TenToSeventeen,   // 10 to 17 holes
    PairIncomplete,   // more holes, but not both halves chosen for the 18
    NineWithoutIndex, // nine holes before the player has an index
    NoPar,            // a hole without par
    NoRating,         // no course rating
    NoSlope,          // no slope rating
    NoStrokeIndex,    // a hole whose limit depends on a stroke index not entered
};

struct CWhsHole {
    std::int8_t half = 0;        // index of the round's half
    std::int8_t hole = 0;        // 0..8 within the half
    std::int8_t par = -1;        // as entered
    std::int8_t strokes = -1;    // as entered
    std::int8_t strokeIndex = 0; // the course's, 0 = none
    std::int8_t rank = 0;        // 1..holes, 0 when the stroke indexes are incomplete
    std::int16_t received = 0;   // strokes received (with a course handicap and a known limit)
    std::int16_t limit = 0;      // most the hole counts, when limitKnown
    std::int16_t counted = 0;    // what the hole adds to the adjusted gross score
    bool limitKnown = false;     // false: no stroke index to tell; scored as played
    bool capped = false;         // strokes above the limit
};

struct CWhsRoundScore {
    EWhsReason reason = EWhsReason::NoScore;
    int holes = 0;  // 18, 9, or 0 when the round has no score of either kind
    int halfA = -1; // the round's halves scored (halfB -1 for nine holes)
    int halfB = -1;
    std::optional<int> rating; // tenths
    std::optional<int> slope;
    std::optional<int> par;
    int pcc = 0; // tenths
    std::optional<int> indexInEffect;
    std::optional<int> courseHandicap;
    std::optional<int> adjustedGross;
    std::optional<CWhsExact> exact;  // the 18-hole differential before rounding
    std::optional<int> differential; // the 18-hole differential, tenths
    int holeCount = 0;               // entries of hole in use (holes, or 0)
    std::array<CWhsHole, 18> hole{};

    bool Counts() const { return reason == EWhsReason::None; }
};

// Scores one round with the index in effect on its day (none before the player has one).
// course: the dictionary's course of the round (nullptr when it has none).
CWhsRoundScore WhsScoreRound(const CScore& round, const CCourse* course,
                             std::optional<int> indexInEffect);
CWhsRoundScore WhsScoreRound(const CScore& round, const CourseList& courses,
                             std::optional<int> indexInEffect);

// What a round takes when it has no rating or slope of its own (for 18 holes its JGA course
// rating, else the dictionary's): the values a score sheet offers before they are edited.
struct CWhsPlayedUnder {
    int holes = 0; // 18, 9, or 0 when the round has no score of either kind
    std::optional<int> rating;
    std::optional<int> slope;
};
CWhsPlayedUnder WhsDefaultValues(const CScore& round, const CourseList& courses);

// ---- course handicap of a tee ----------------------------------------------------------------

enum class EWhsTeeStatus {
    Ok,
    NoCourse,
    NoGreen,
    NoTee,
    NoHalf,     // a half name that the course does not have
    HalfCount,  // not one or two halves
    SameHalves, // the same half twice
    NoRating,
    NoSlope,
    NoPar,
};

// Rating, slope and par of a course's green and tee over one half (nine holes) or two (18).
struct CWhsTeeValues {
    EWhsTeeStatus status = EWhsTeeStatus::Ok;
    int holes = 18;
    int rating = -1; // tenths
    int slope = 0;
    int par = 0;
    bool ok() const { return status == EWhsTeeStatus::Ok; }
};
CWhsTeeValues WhsTeeValues(const CourseList& courses, std::string_view course,
                           std::string_view green, std::string_view tee,
                           const std::vector<std::string>& halves);
// The course handicap of the index on that tee (the nine-hole one for nine holes).
int WhsTeeCourseHandicap(const CWhsTeeValues& values, int index);

} // namespace ll
