// The score sheet's "WHS" page without a window: whether the round counts, its course rating,
// slope and PCC as typed (each field shows the round's own value, else the one it takes from
// its JGA values or the course dictionary), the checks on OK and what OK stores.
//
// OK stores the rating and slope the round is scored with as its own, so that a later
// re-rating in the dictionary does not change its differential. A rating that is the round's
// own JGA course rating stays there and is not copied.
#pragma once

#include "core/records/Course.h"
#include "core/records/Score.h"
#include "core/whs/WhsFields.h"
#include "core/whs/WhsRound.h"

#include <optional>
#include <string>
#include <string_view>

namespace ll {

// Where a shown value comes from.
enum class EWhsSource {
    None,       // nowhere: the field is empty
    Round,      // typed for this round
    Jga,        // the round's JGA course rating (18 holes)
    Dictionary, // the course dictionary
};
// "このラウンドの値", "JGAのコースレート", "コース辞書の値", or empty (UTF-8).
std::string_view WhsSourceText(EWhsSource source);

class CWhsSheet {
  public:
    // ---- typing ----
    void SetCounts(CScore& round, bool counts) const;
    // Empty: take the value from elsewhere again. Text that is no value is kept as refused
    // until the field is typed again (OK names the field).
    void SetRating(CScore& round, std::string_view text);
    void SetSlope(CScore& round, std::string_view text);
    void SetPcc(CScore& round, std::string_view text);

    // ---- showing ----
    struct CShown {
        std::string text; // "71.5", "128", "+1.0"; empty for none
        EWhsSource source = EWhsSource::None;
    };
    CShown Rating(const CScore& round, const CourseList& courses) const;
    CShown Slope(const CScore& round, const CourseList& courses) const;
    std::string PccText(const CScore& round) const; // "0.0", "+1.0"

    // The first refused field (typed text that is no value, or a value out of range); holes:
    // what the round is scored as (18 or 9; a round of neither is checked as 18).
    CWhsFieldError Check(const CScore& round, const CourseList& courses) const;

    // ---- OK ----
    // The values the round is stored with: its own, and the rating and slope it takes from the
    // dictionary made its own (the JGA course rating stays in the JGA values).
    static void Finish(CScore& round, const CourseList& courses);

  private:
    bool ratingBad_ = false, slopeBad_ = false, pccBad_ = false;
};

} // namespace ll
