// The golfer's Handicap Index under the World Handicap System, recomputed from every round of
// the logbook, with how each number came about.
//
// Rounds are taken by date, then in the document's order. All rounds of one day are scored
// with the index in effect before that day; after a day with at least one counted score the
// index is revised once:
// - the record is the most recent 20 counted differentials, each with the exceptional-score
//   reductions it carries; the index comes from their lowest (WhsIndexFromDifferentials);
// - with 20 or more scores, the caps apply against the Low Handicap Index: the lowest index
//   revised on a day in the 365 days that end with the day of the previous most recent score
//   (that day and the 364 before it), or the computed index itself when there is none;
// - a score 7.0 or more below the index in effect (unrounded differential) takes 1.0 (2.0 from
//   10.0 below) off each of the most recent 20 differentials, itself included; the reductions
//   add up and leave the record with their differentials.
// Rounds that do not count keep their place in the result with the reason.
#pragma once

#include "core/whs/WhsRound.h"

#include <optional>
#include <vector>

namespace ll {

// One round of the document as the history saw it.
struct CWhsRoundResult {
    int round = -1; // index in the document
    std::int32_t date = 0;
    EWhsReason reason = EWhsReason::NoScore;
    int holes = 0; // 18, 9 or 0
    std::optional<int> rating;
    std::optional<int> slope;
    std::optional<int> par;
    int pcc = 0;
    std::optional<int> indexInEffect;
    std::optional<int> courseHandicap;
    std::optional<int> adjustedGross;
    std::optional<int> differential; // the 18-hole value, tenths
    int exceptional = 0;             // the reduction this score set off: 0, -10 or -20
    int adjustment = 0;    // the reductions its differential carries (last while in the record)
    bool inRecord = false; // among the most recent 20 scores
    bool used = false;     // among the lowest that make the index
    std::optional<int> indexAfter; // the index after the round's day

    bool Counts() const { return reason == EWhsReason::None; }
    // The differential as the index uses it.
    int Adjusted() const { return differential.value_or(0) + adjustment; }
};

// One revision of the index.
struct CWhsRevision {
    std::int32_t date = 0;
    int index = 0;    // tenths, after the caps
    int computed = 0; // before the caps
    std::optional<int> lowIndex;
    EWhsCap cap = EWhsCap::None;
    int scores = 0; // counted scores up to and including the day
};

struct CWhsHistory {
    std::vector<CWhsRoundResult> rounds; // document order
    std::vector<CWhsRevision> revisions; // in date order
    std::optional<int> handicapIndex;
    std::optional<int> lowHandicapIndex; // of the latest revision, with 20 or more scores
    EWhsCap cap = EWhsCap::None;         // of the latest revision
    int scores = 0;                      // counted scores

    // The index in effect on a day: after the last revision before it.
    std::optional<int> IndexBefore(std::int32_t dateKey) const;
    // The index after the day's revision (as of the end of that day).
    std::optional<int> IndexAfter(std::int32_t dateKey) const;
};

// asOf: leave out the rounds after that date key (they get EWhsReason::AfterAsOf).
// leaveOut: a round that takes no part (a round being corrected, whose own old values must not
// make the index in effect on its new date); it gets EWhsReason::NotCounted.
CWhsHistory ComputeWhsHistory(const std::vector<CScore>& rounds, const CourseList& courses,
                              std::optional<std::int32_t> asOf = std::nullopt, int leaveOut = -1);

} // namespace ll
