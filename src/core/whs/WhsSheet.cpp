/*
 * Edits a round's WHS fields from a score sheet's text and reports what the sheet shows. The Set
 * methods parse text into round.whs, store a sentinel on blank or bad input, and remember a
 * failure in ratingBad_, slopeBad_ or pccBad_ for the next Check, which reports those before
 * CheckRoundWhs. Rating and Slope show the round's own value, or else the default from
 * WhsDefaultValues with its source. Finish writes those defaults into the round when it has none
 * of its own.
 */
#include "core/whs/WhsSheet.h"

#include "core/dictionaries/CourseDictionary.h"
#include "core/dictionaries/WhsCourseEdit.h"
#include "core/whs/WhsTable.h"

#include <climits>

namespace ll {
namespace {

// Empty or only spaces; other whitespace does not count as blank.
bool Blank(std::string_view t) {
    for (char c : t)
        if (c != ' ') return false;
    return true;
}

int HolesOf(const CScore& round, const CourseList& courses) {
    const int holes = WhsDefaultValues(round, courses).holes;
    // A round with no score of either kind is treated as 18 holes.
    return holes == 9 ? 9 : 18;
}

bool RatingFromJga(const CScore& round, int holes) {
    return holes == 18 && round.jgaCourseRating > 0;
}

} // namespace

std::string_view WhsSourceText(EWhsSource source) {
    switch (source) {
    case EWhsSource::Round:
        return "このラウンドの値";
    case EWhsSource::Jga:
        return "JGAのコースレート";
    case EWhsSource::Dictionary:
        return "コース辞書の値";
    case EWhsSource::None:
        break;
    }
    return "";
}

void CWhsSheet::SetCounts(CScore& round, bool counts) const {
    if (counts)
        round.whs.flags = static_cast<std::uint8_t>(round.whs.flags & ~CScoreWhs::kNotCounted);
    else
        round.whs.flags = static_cast<std::uint8_t>(round.whs.flags | CScoreWhs::kNotCounted);
}

void CWhsSheet::SetRating(CScore& round, std::string_view text) {
    ratingBad_ = false;
    // A blank field clears the own rating to -1 without an error, so the defaults apply again.
    if (Blank(text)) {
        round.whs.rating = -1;
        return;
    }
    const std::optional<int> v = ParseCourseRating(text);
    // Values above SHRT_MAX would not fit the 16-bit field, so they are rejected like unparsable
    // text.
    if (!v || *v > SHRT_MAX) {
        ratingBad_ = true;
        round.whs.rating = -1;
        return;
    }
    round.whs.rating = static_cast<std::int16_t>(*v);
}

void CWhsSheet::SetSlope(CScore& round, std::string_view text) {
    // Unlike rating and PCC there is no blank shortcut; whatever ParseSlopeField rejects sets the
    // flag, and failure stores 0, the no-slope value.
    const std::optional<int> v = ParseSlopeField(text);
    slopeBad_ = !v;
    round.whs.slope = static_cast<std::int16_t>(v.value_or(0));
}

void CWhsSheet::SetPcc(CScore& round, std::string_view text) {
    pccBad_ = false;
    if (Blank(text)) {
        round.whs.pcc = 0;
        return;
    }
    const std::optional<int> v = ParseWhsPcc(text);
    pccBad_ = !v;
    round.whs.pcc = static_cast<std::int8_t>(v.value_or(0));
}

CWhsSheet::CShown CWhsSheet::Rating(const CScore& round, const CourseList& courses) const {
    // JGA is reported only for 18 holes with a JGA rating above 0, matching the order in which the
    // default is looked up.
    if (round.whs.rating != -1) return {FormatCourseRating(round.whs.rating), EWhsSource::Round};
    const CWhsPlayedUnder def = WhsDefaultValues(round, courses);
    if (!def.rating) return {};
    return {FormatCourseRating(*def.rating),
            RatingFromJga(round, def.holes) ? EWhsSource::Jga : EWhsSource::Dictionary};
}

CWhsSheet::CShown CWhsSheet::Slope(const CScore& round, const CourseList& courses) const {
    if (round.whs.slope != 0) return {std::to_string(round.whs.slope), EWhsSource::Round};
    const CWhsPlayedUnder def = WhsDefaultValues(round, courses);
    if (!def.slope) return {};
    return {std::to_string(*def.slope), EWhsSource::Dictionary};
}

std::string CWhsSheet::PccText(const CScore& round) const {
    return WhsPccText(round.whs.pcc);
}

CWhsFieldError CWhsSheet::Check(const CScore& round, const CourseList& courses) const {
    const int holes = HolesOf(round, courses);
    // Parse failures come first, in field order, before the stored values are checked.
    if (ratingBad_) return {EWhsField::Rating, holes};
    if (slopeBad_) return {EWhsField::Slope, holes};
    if (pccBad_) return {EWhsField::Pcc, holes};
    return CheckRoundWhs(round.whs, holes);
}

void CWhsSheet::Finish(CScore& round, const CourseList& courses) {
    const CWhsPlayedUnder def = WhsDefaultValues(round, courses);
    if (def.holes == 0) return;
    // Only values the round could have been given by hand: a damaged dictionary's value would
    // otherwise block the next correction of the round.
    if (round.whs.rating == -1 && def.rating && !RatingFromJga(round, def.holes) &&
        WhsRatingInRange(*def.rating, def.holes))
        round.whs.rating = static_cast<std::int16_t>(*def.rating);
    if (round.whs.slope == 0 && def.slope && WhsSlopeInRange(*def.slope))
        round.whs.slope = static_cast<std::int16_t>(*def.slope);
}

} // namespace ll
