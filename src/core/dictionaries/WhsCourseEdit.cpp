/*
 * Carries out the course editor's World Handicap System commands: slopes beside the 18-hole
 * ratings, editing of the nine-hole rating list, stroke indexes of a half, and parsing of the
 * typed numbers. Each command's Apply runs its own Check first and returns without touching the
 * document when it refuses, so a caller may call Apply alone. Slopes are kept in the course's own
 * slopes list, keyed by green, the pair of halves in either order and tee, so the slope commands
 * must add, update or remove that list in step with the ratings. The helpers in the anonymous
 * namespace bounds-check course indexes, compare names and read whole numbers.
 */
#include "core/dictionaries/WhsCourseEdit.h"

#include <algorithm>

namespace ll {
namespace {

// Null for any index outside the list; callers turn null into NoList or a silent refusal.
CCourse* CourseAt(CourseList& courses, int index) {
    if (index < 0 || index >= static_cast<int>(courses.size())) return nullptr;
    return &courses[static_cast<std::size_t>(index)];
}

const CCourse* CourseAt(const CourseList& courses, int index) {
    if (index < 0 || index >= static_cast<int>(courses.size())) return nullptr;
    return &courses[static_cast<std::size_t>(index)];
}

// Green and tee must match exactly, while the halves match in either order: (A, B) and (B, A)
// count as the same names. The rating value is not compared.
bool SameNames(const CCourseRate& a, const CCourseRate& b) {
    return a.green == b.green && a.tee == b.tee &&
           ((a.halfA == b.halfA && a.halfB == b.halfB) ||
            (a.halfA == b.halfB && a.halfB == b.halfA));
}

// Whether any rating of the course has these names.
bool AnyRateNamed(const CCourse& c, const CCourseRate& names) {
    return FindCourseRate(c, names.green, names.halfA, names.halfB, names.tee) >= 0;
}

// Each slope is wrapped in a CCourseRate so SameNames can compare it; the -1 there is never read
// by SameNames. Every slope with these names is removed, in either half order.
void EraseSlopeOf(CCourse& c, const CCourseRate& names) {
    std::erase_if(c.slopes, [&](const CCourseSlope& s) {
        return SameNames(CCourseRate{s.green, s.halfA, s.halfB, s.tee, -1}, names);
    });
}

// NoList for a missing course is reported before NoEntry for a bad index.
ECourseEditStatus CheckNineIndex(const CGolfDoc& doc, int course, int index) {
    const CCourse* c = CourseAt(doc.courses, course);
    if (!c) return ECourseEditStatus::NoList;
    if (index < 0 || index >= static_cast<int>(c->nineRates.size()))
        return ECourseEditStatus::NoEntry;
    return ECourseEditStatus::Ok;
}

// Three-way comparison: green, half and tee byte-wise by std::string::compare, then rating, then
// slope; 0 only when all five are equal.
int NineCompare(const CCourseNineRate& a, const CCourseNineRate& b) {
    for (auto [x, y] :
         {std::pair{&a.green, &b.green}, std::pair{&a.half, &b.half}, std::pair{&a.tee, &b.tee}}) {
        if (int c = x->compare(*y); c != 0) return c;
    }
    if (a.rating != b.rating) return a.rating < b.rating ? -1 : 1;
    return a.slope < b.slope ? -1 : (a.slope > b.slope ? 1 : 0);
}

// A whole number of at most `digits` ASCII digits, blanks around it allowed; none otherwise.
std::optional<int> WholeNumber(std::string_view t, std::size_t digits) {
    // Only spaces are trimmed, and the digit count applies after trimming: with digits 2, " 18 "
    // gives 18, while "018", "-1" and "1 8" give none. With at most 4 digits the value stays below
    // 10000, so int cannot overflow.
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    if (t.empty() || t.size() > digits) return std::nullopt;
    int v = 0;
    for (char ch : t) {
        if (ch < '0' || ch > '9') return std::nullopt;
        v = v * 10 + (ch - '0');
    }
    return v;
}

// True for the empty string as well, since all_of over an empty range holds.
bool Blank(std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c == ' '; });
}

} // namespace

// ---- slopes ---------------------------------------------------------------------------------

int SlopeOfRate(const CCourse& course, const CCourseRate& rate) {
    // 0 stands for no slope entry with these names.
    const int i = FindCourseSlope(course, rate.green, rate.halfA, rate.halfB, rate.tee);
    return i < 0 ? 0 : course.slopes[static_cast<std::size_t>(i)].slope;
}

// The document is not consulted: only the slope's range is checked, with the rating's names in the
// slope passed to CheckCourseSlope.
CWhsFieldError CSetRateSlope::Check(const CGolfDoc&) const {
    return CheckCourseSlope(CCourseSlope{rate.green, rate.halfA, rate.halfB, rate.tee, slope});
}

void CSetRateSlope::Apply(CGolfDoc& doc) const {
    CCourse* c = CourseAt(doc.courses, course);
    if (!c || !Check(doc).ok()) return;
    // Snapshot so the document is marked modified only when the slope list really changed; setting
    // the slope it already has marks nothing.
    const std::vector<CCourseSlope> old = c->slopes;
    // The old names' slope is dropped only when the names changed and no rating of the course, as
    // it now stands, still has them; a rating sharing the old names keeps that slope.
    if (before && !SameNames(*before, rate) && !AnyRateNamed(*c, *before))
        EraseSlopeOf(*c, *before);
    const int at = FindCourseSlope(*c, rate.green, rate.halfA, rate.halfB, rate.tee);
    // Slope 0 removes the entry for these names; otherwise an existing entry is overwritten in
    // place or a new one is appended.
    if (slope == 0) {
        EraseSlopeOf(*c, rate);
    } else if (at >= 0) {
        c->slopes[static_cast<std::size_t>(at)].slope = slope;
    } else {
        c->slopes.push_back({rate.green, rate.halfA, rate.halfB, rate.tee, slope});
    }
    if (c->slopes != old) doc.MarkModified();
}

void DropRateSlope(CGolfDoc& doc, int course, const CCourseRate& removed) {
    CCourse* c = CourseAt(doc.courses, course);
    // When another rating still has the removed names, the shared slope stays.
    if (!c || AnyRateNamed(*c, removed)) return;
    const std::size_t before = c->slopes.size();
    EraseSlopeOf(*c, removed);
    if (c->slopes.size() != before) doc.MarkModified();
}

// ---- nine-hole ratings ----------------------------------------------------------------------

ENineRateField CheckNineRateFields(const CCourseNineRate& r) {
    // Fields are refused in dialog order, first failure wins; blank includes empty. Rating and
    // slope are only checked once green, half and tee are filled.
    if (Blank(r.green)) return ENineRateField::Green;
    if (Blank(r.half)) return ENineRateField::Half;
    if (Blank(r.tee)) return ENineRateField::Tee;
    const CWhsFieldError e = CheckCourseNineRate(r);
    if (e.field == EWhsField::Rating) return ENineRateField::Rating;
    if (e.field == EWhsField::Slope) return ENineRateField::Slope;
    return ENineRateField::None;
}

std::string NineRateFieldMessage(ENineRateField field) {
    switch (field) {
    case ENineRateField::None:
        return {};
    case ENineRateField::Green:
        return "グリーンを入力して下さい。";
    case ENineRateField::Half:
        return "ハーフを入力して下さい。";
    case ENineRateField::Tee:
        return "ティーグラウンドを入力して下さい。";
    case ENineRateField::Rating:
        return WhsFieldMessage({EWhsField::Rating, 9});
    case ENineRateField::Slope:
        return WhsFieldMessage({EWhsField::Slope, 9});
    }
    return {};
}

ECourseEditStatus CAddCourseNineRate::Check(const CGolfDoc& doc) const {
    const CCourse* c = CourseAt(doc.courses, course);
    if (!c) return ECourseEditStatus::NoList;
    // Duplicates are judged on green, half and tee alone, so the same names with another rating or
    // slope are still refused.
    if (FindCourseNineRate(*c, rate.green, rate.half, rate.tee) >= 0)
        return ECourseEditStatus::AlreadyExists;
    return ECourseEditStatus::Ok;
}

int CAddCourseNineRate::Apply(CGolfDoc& doc) const {
    if (Check(doc) != ECourseEditStatus::Ok) return -1;
    auto& rates = doc.courses[static_cast<std::size_t>(course)].nineRates;
    rates.push_back(rate);
    doc.MarkModified();
    // The appended entry is the last one, so its index is size - 1.
    return static_cast<int>(rates.size()) - 1;
}

ECourseEditStatus CModifyCourseNineRate::Check(const CGolfDoc& doc) const {
    if (ECourseEditStatus s = CheckNineIndex(doc, course, index); s != ECourseEditStatus::Ok)
        return s;
    const auto& rates = doc.courses[static_cast<std::size_t>(course)].nineRates;
    // The entry's own index is skipped, so modifying only the rating or slope of an entry under
    // the same names is accepted.
    for (std::size_t i = 0; i < rates.size(); ++i)
        if (static_cast<int>(i) != index && rates[i].green == rate.green &&
            rates[i].half == rate.half && rates[i].tee == rate.tee)
            return ECourseEditStatus::AlreadyExists;
    return ECourseEditStatus::Ok;
}

void CModifyCourseNineRate::Apply(CGolfDoc& doc) const {
    if (Check(doc) != ECourseEditStatus::Ok) return;
    auto& entry =
        doc.courses[static_cast<std::size_t>(course)].nineRates[static_cast<std::size_t>(index)];
    // Writing identical values changes nothing and leaves the document unmarked.
    if (entry == rate) return;
    entry = rate;
    doc.MarkModified();
}

ECourseEditStatus CDeleteCourseNineRate::Check(const CGolfDoc& doc) const {
    return CheckNineIndex(doc, course, index);
}

void CDeleteCourseNineRate::Apply(CGolfDoc& doc) const {
    if (Check(doc) != ECourseEditStatus::Ok) return;
    auto& rates = doc.courses[static_cast<std::size_t>(course)].nineRates;
    rates.erase(rates.begin() + index);
    doc.MarkModified();
}

ECourseEditStatus CMoveCourseNineRate::Check(const CGolfDoc& doc) const {
    return CheckNineIndex(doc, course, index);
}

int CMoveCourseNineRate::Apply(CGolfDoc& doc) const {
    // A refused move, or one where MoveTarget returns the same position, reports the index
    // unchanged and marks nothing.
    if (Check(doc) != ECourseEditStatus::Ok) return index;
    auto& rates = doc.courses[static_cast<std::size_t>(course)].nineRates;
    const int to = dict::MoveTarget(index, static_cast<int>(rates.size()), move);
    if (to == index) return index;
    dict::MoveEntry(rates, index, to);
    doc.MarkModified();
    return to;
}

ECourseEditStatus CSortCourseNineRates::Check(const CGolfDoc& doc) const {
    return CourseAt(doc.courses, course) ? ECourseEditStatus::Ok : ECourseEditStatus::NoList;
}

void CSortCourseNineRates::Apply(CGolfDoc& doc) const {
    if (Check(doc) != ECourseEditStatus::Ok) return;
    auto& rates = doc.courses[static_cast<std::size_t>(course)].nineRates;
    // ExchangeSortOrder gives the new order as indices using NineCompare as less-than; ApplyOrder
    // then rearranges the list. The document is marked even when the order was already sorted.
    const std::vector<int> order =
        dict::ExchangeSortOrder(static_cast<int>(rates.size()), [&](int a, int b) {
            return NineCompare(rates[static_cast<std::size_t>(a)],
                               rates[static_cast<std::size_t>(b)]) < 0;
        });
    dict::ApplyOrder(rates, order);
    doc.MarkModified();
}

// ---- stroke indexes -------------------------------------------------------------------------

bool CSetStrokeIndexes::Apply(CGolfDoc& doc) const {
    CCourse* c = CourseAt(doc.courses, course);
    // A missing course or half, or a failed Check, refuses with false before anything is written.
    if (!c || half < 0 || half >= static_cast<int>(c->halves.size()) || !Check().ok()) return false;
    auto& si = c->halves[static_cast<std::size_t>(half)].strokeIndex;
    // An identical array returns false, so the caller can tell that nothing changed.
    if (si == strokeIndex) return false;
    si = strokeIndex;
    doc.MarkModified();
    return true;
}

std::optional<int> ParseStrokeIndex(std::string_view text) {
    // Blank or empty text means not entered (0). "0" passes WholeNumber but fails the 1..18 test;
    // "19" fails the range; "100" fails the two-digit limit.
    if (Blank(text)) return 0;
    const std::optional<int> v = WholeNumber(text, 2);
    if (!v || *v < 1 || *v > 18) return std::nullopt;
    return v;
}

std::optional<int> ParseSlopeField(std::string_view text) {
    // Up to four digits are read without a range check, so "0" and "9999" pass here; "12345" and
    // "1.5" give none.
    if (Blank(text)) return 0;
    return WholeNumber(text, 4);
}

std::string SlopeFieldText(int slope) {
    // Mirrors ParseSlopeField: 0 is shown as an empty field, which parses back to 0.
    return slope == 0 ? std::string() : std::to_string(slope);
}

} // namespace ll
