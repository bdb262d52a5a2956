/*
 * Scores one round under the handicap rules. ChooseHoles picks the 18- or 9-hole set, or gives the
 * reason none counts. LookUpValues fills rating and slope from the round, its JGA rating or the
 * course dictionary. CollectHoles copies par, strokes and stroke index into the fixed hole array.
 * AdjustHoles ranks the holes and caps each at its limit to get the adjusted gross score, from
 * which WhsScoreRound takes the differential. All of these fill one CWhsRoundScore in that order,
 * each reading what earlier steps set. The same lookup gives a sheet its default values, and
 * WhsTeeValues gathers a tee's rating, slope and par for a course handicap.
 */
#include "core/whs/WhsRound.h"

#include <algorithm>

namespace ll {
namespace {

// True only for an index inside the round's halves whose half has a name; the range check lets
// unchecked indexes such as jgaHalfA and jgaHalfB be tested directly.
bool Named(const CScore& r, int k) {
    return k >= 0 && k < r.NumHalves() && !r.halves[static_cast<std::size_t>(k)].name.empty();
}

// Counts the holes with strokes above 0 in the first strokes row; zero or negative entries are
// holes not played.
int PlayedHoles(const CScoreHalf& h) {
    int n = 0;
    for (auto s : h.strokes[0])
        if (s > 0) ++n;
    return n;
}

// Which halves make the score, or why none do.
void ChooseHoles(const CScore& r, CWhsRoundScore& s) {
    // total adds up played holes over named halves only; fullHalf is the first named half with all
    // nine holes played.
    int total = 0, fullHalf = -1;
    for (int k = 0; k < r.NumHalves(); ++k) {
        if (!Named(r, k)) continue;
        const int n = PlayedHoles(r.halves[static_cast<std::size_t>(k)]);
        total += n;
        if (n == 9 && fullHalf < 0) fullHalf = k;
    }
    const int a = r.jgaHalfA, b = r.jgaHalfB;
    // The JGA pair wins whenever both halves are distinct, named and complete, whatever else was
    // played: halves 0 and 1 at 9 holes each plus 5 holes on half 2 (total 23) still score 18 on
    // halves 0 and 1.
    if (a != b && Named(r, a) && Named(r, b) &&
        PlayedHoles(r.halves[static_cast<std::size_t>(a)]) == 9 &&
        PlayedHoles(r.halves[static_cast<std::size_t>(b)]) == 9) {
        s.holes = 18;
        s.halfA = a;
        s.halfB = b;
        s.reason = EWhsReason::None;
    } else if (total == 9 && fullHalf >= 0) {
        s.holes = 9;
        s.halfA = fullHalf;
        s.reason = EWhsReason::None;
    } else if (total == 0) {
        s.reason = EWhsReason::NoScore;
    } else if (total < 9) {
        s.reason = EWhsReason::FewerThanNine;
    } else if (total == 9) {
        s.reason = EWhsReason::NineNotOneHalf;
    } else if (total < 18) {
        s.reason = EWhsReason::TenToSeventeen;
    } else {
        s.reason = EWhsReason::PairIncomplete;
    }
}

// The first reason wins; later ones are only noted when none came before.
void Fail(CWhsRoundScore& s, EWhsReason why) {
    if (s.reason == EWhsReason::None) s.reason = why;
}

// Maps the missing-value sentinels (0 or below, such as a -1 rating or a 0 slope) to none.
std::optional<int> Positive(int v) {
    return v > 0 ? std::optional<int>(v) : std::nullopt;
}

// own: whether the round's own rating and slope come first.
void LookUpValues(const CScore& r, const CCourse* course, CWhsRoundScore& s, bool own) {
    const CText& nameA = r.halves[static_cast<std::size_t>(s.halfA)].name;
    // With own false the round's values become sentinels that Positive turns into none, so the
    // lookup falls through to the JGA rating and the dictionary.
    const int ownRating = own ? r.whs.rating : -1;
    const int ownSlope = own ? r.whs.slope : 0;
    if (s.holes == 18) {
        const CText& nameB = r.halves[static_cast<std::size_t>(s.halfB)].name;
        s.rating = Positive(ownRating);
        // The JGA course rating serves only 18 holes and only the rating; the slope goes straight
        // from the round's own to the dictionary.
        if (!s.rating) s.rating = Positive(r.jgaCourseRating);
        if (!s.rating && course) {
            const int i = FindCourseRate(*course, r.green, nameA, nameB, r.tee);
            if (i >= 0) s.rating = Positive(course->rates[static_cast<std::size_t>(i)].rating);
        }
        s.slope = Positive(ownSlope);
        if (!s.slope && course) {
            const int i = FindCourseSlope(*course, r.green, nameA, nameB, r.tee);
            if (i >= 0) s.slope = Positive(course->slopes[static_cast<std::size_t>(i)].slope);
        }
    } else {
        s.rating = Positive(ownRating);
        s.slope = Positive(ownSlope);
        // Nine holes use the dictionary's nine-hole entry for the one half, filling rating and
        // slope independently, so an own slope can stand beside a dictionary rating.
        const int i = course ? FindCourseNineRate(*course, r.green, nameA, r.tee) : -1;
        if (i >= 0) {
            const CCourseNineRate& nine = course->nineRates[static_cast<std::size_t>(i)];
            if (!s.rating) s.rating = Positive(nine.rating);
            if (!s.slope) s.slope = Positive(nine.slope);
        }
    }
}

// The scored holes in play order with par, strokes and stroke index; false when a par is
// missing.
bool CollectHoles(const CScore& r, const CCourse* course, CWhsRoundScore& s) {
    bool parOk = true;
    int par = 0;
    s.holeCount = 0;
    // halfB is -1 for nine holes, so this yields 9 entries then and 18 for two halves; holeCount
    // ends equal to holes.
    for (int k : {s.halfA, s.halfB}) {
        if (k < 0) continue;
        const CScoreHalf& h = r.halves[static_cast<std::size_t>(k)];
        // Stroke indexes come from the course's half of the same name; no course or no such half
        // leaves every index 0.
        const int ch = course ? FindHalf(*course, h.name) : -1;
        for (int i = 0; i < 9; ++i) {
            CWhsHole& hole = s.hole[static_cast<std::size_t>(s.holeCount++)];
            hole.half = static_cast<std::int8_t>(k);
            hole.hole = static_cast<std::int8_t>(i);
            hole.par = h.par[static_cast<std::size_t>(i)];
            hole.strokes = h.strokes[0][static_cast<std::size_t>(i)];
            const int si = ch >= 0 ? course->halves[static_cast<std::size_t>(ch)]
                                         .strokeIndex[static_cast<std::size_t>(i)]
                                   : 0;
            // Anything outside 1..18 is stored as 0, the marker RankHoles treats as missing.
            hole.strokeIndex = static_cast<std::int8_t>(si >= 1 && si <= 18 ? si : 0);
            if (hole.par <= 0) parOk = false;
            par += hole.par;
        }
    }
    // par stays none when any hole lacks par, which later keeps the course handicap from being
    // computed.
    if (parOk) s.par = par;
    return parOk;
}

// Ranks by stroke index, ties in play order; none when any stroke index is missing.
bool RankHoles(CWhsRoundScore& s) {
    // Insertion sort: stable, and without the allocation of std::stable_sort, for 18 holes.
    std::array<int, 18> order{};
    // Each hole is inserted behind every earlier hole whose stroke index is not greater, so equal
    // indexes keep play order; e.g. indexes 7, 3, 3 give order 1, 2, 0 and ranks 3, 1, 2.
    for (int i = 0; i < s.holeCount; ++i) {
        const int si = s.hole[static_cast<std::size_t>(i)].strokeIndex;
        // Returning here leaves every rank 0, as ranks are written only after the whole sort.
        if (si == 0) return false;
        int j = i;
        for (;
             j > 0 &&
             s.hole[static_cast<std::size_t>(order[static_cast<std::size_t>(j - 1)])].strokeIndex >
                 si;
             --j)
            order[static_cast<std::size_t>(j)] = order[static_cast<std::size_t>(j - 1)];
        order[static_cast<std::size_t>(j)] = i;
    }
    // Ranks run 1..holeCount; nine holes with indexes 2, 4, ..., 18 get ranks 1..9.
    for (int rank = 0; rank < s.holeCount; ++rank)
        s.hole[static_cast<std::size_t>(order[static_cast<std::size_t>(rank)])].rank =
            static_cast<std::int8_t>(rank + 1);
    return true;
}

// Limits and the adjusted gross score; false when a limit cannot be known.
bool AdjustHoles(CWhsRoundScore& s) {
    const int n = s.holeCount;
    // Ranking is tried even without a course handicap, so ranks are filled whenever all stroke
    // indexes are present.
    const bool ranked = RankHoles(s);
    bool known = true;
    int ags = 0;
    for (int i = 0; i < n; ++i) {
        CWhsHole& h = s.hole[static_cast<std::size_t>(i)];
        std::optional<int> limit;
        if (!s.courseHandicap) {
            // No course handicap here means no index, since WhsScoreRound calls this only then:
            // the limit is par + 5 on every hole.
            limit = WhsHoleLimit(h.par, std::nullopt);
        } else {
            const int ch = *s.courseHandicap;
            // Without ranks the strokes are known only when they are the same on every hole.
            const int first = WhsStrokesReceived(ch, 1, n), last = WhsStrokesReceived(ch, n, n);
            if (ranked || first == last) {
                h.received =
                    static_cast<std::int16_t>(ranked ? WhsStrokesReceived(ch, h.rank, n) : first);
                limit = WhsHoleLimit(h.par, h.received);
            } else if (h.strokes > WhsHoleLimit(h.par, std::min(first, last))) {
                known = false; // above the lowest limit the hole could have
            }
        }
        h.limitKnown = limit.has_value();
        h.limit = static_cast<std::int16_t>(limit.value_or(0));
        h.capped = limit && h.strokes > *limit;
        h.counted = static_cast<std::int16_t>(h.capped ? *limit : h.strokes);
        ags += h.counted;
    }
    // ags is kept only when every hole was settled; otherwise adjustedGross stays none and no
    // differential follows.
    if (known) s.adjustedGross = ags;
    return known;
}

} // namespace

CWhsRoundScore WhsScoreRound(const CScore& r, const CCourse* course,
                             std::optional<int> indexInEffect) {
    CWhsRoundScore s;
    s.pcc = r.whs.pcc;
    s.indexInEffect = indexInEffect;
    ChooseHoles(r, s);
    // holes is 0 exactly when ChooseHoles set a failure reason, which then stands unless
    // NotCounted replaces it below.
    if (s.holes != 0) {
        LookUpValues(r, course, s, true);
        const bool parOk = CollectHoles(r, course, s);
        // The Fail calls run in the order of EWhsReason, so the earliest reason that applies is
        // the one kept.
        if (s.holes == 9 && !indexInEffect) Fail(s, EWhsReason::NineWithoutIndex);
        if (!parOk) Fail(s, EWhsReason::NoPar);
        if (!s.rating) Fail(s, EWhsReason::NoRating);
        if (!s.slope) Fail(s, EWhsReason::NoSlope);
        // The course handicap needs the index, rating, slope and a complete par; nine holes use
        // the formula that halves the index.
        if (indexInEffect && s.rating && s.slope && s.par) {
            s.courseHandicap =
                s.holes == 18
                    ? WhsCourseHandicap(*indexInEffect, *s.slope, *s.rating, *s.par)
                    : WhsNineHoleCourseHandicap(*indexInEffect, *s.slope, *s.rating, *s.par);
        }
        // With an index the limits need the course handicap; without one they need only par.
        if (parOk && (!indexInEffect || s.courseHandicap) && !AdjustHoles(s))
            Fail(s, EWhsReason::NoStrokeIndex);
        // Nine holes without an index still get an adjusted gross score from par + 5 limits but no
        // differential, as the nine-hole formula needs the index.
        if (s.adjustedGross && s.rating && s.slope) {
            if (s.holes == 18)
                s.exact = WhsScoreDifferential(*s.adjustedGross, *s.rating, *s.slope, s.pcc);
            else if (indexInEffect)
                s.exact = WhsNineHoleDifferential(*s.adjustedGross, *s.rating, *s.slope, s.pcc,
                                                  *indexInEffect);
            if (s.exact) s.differential = s.exact->Rounded();
        }
    }
    // NotCounted overrides any other reason, yet the values computed above stay filled in.
    if (!r.whs.Counts()) s.reason = EWhsReason::NotCounted;
    return s;
}

CWhsRoundScore WhsScoreRound(const CScore& round, const CourseList& courses,
                             std::optional<int> indexInEffect) {
    // The course is matched by the round's course name; with no match the round is scored from its
    // own and JGA values only.
    const int c = FindCourse(courses, round.course);
    return WhsScoreRound(round, c >= 0 ? &courses[static_cast<std::size_t>(c)] : nullptr,
                         indexInEffect);
}

CWhsPlayedUnder WhsDefaultValues(const CScore& round, const CourseList& courses) {
    CWhsRoundScore s;
    ChooseHoles(round, s);
    CWhsPlayedUnder v;
    v.holes = s.holes;
    // Uses the same hole choice, so holes is 0 for a round with no score; own is false, so the
    // round's own rating and slope never appear in the defaults.
    if (s.holes == 0) return v;
    const int c = FindCourse(courses, round.course);
    LookUpValues(round, c >= 0 ? &courses[static_cast<std::size_t>(c)] : nullptr, s, false);
    v.rating = s.rating;
    v.slope = s.slope;
    return v;
}

// ---- course handicap of a tee ----------------------------------------------------------------

CWhsTeeValues WhsTeeValues(const CourseList& courses, std::string_view courseName,
                           std::string_view green, std::string_view tee,
                           const std::vector<std::string>& halves) {
    CWhsTeeValues v;
    const int c = FindCourse(courses, courseName);
    if (c < 0) {
        v.status = EWhsTeeStatus::NoCourse;
        return v;
    }
    const CCourse& course = courses[static_cast<std::size_t>(c)];
    // The checks run in a fixed order and the first failing one sets the status; the half loop
    // below still runs, so found keeps one entry per half name.
    std::vector<int> found;
    if (FindGreen(course, green) < 0)
        v.status = EWhsTeeStatus::NoGreen;
    else if (FindTee(course, tee) < 0)
        v.status = EWhsTeeStatus::NoTee;
    else if (halves.size() != 1 && halves.size() != 2)
        v.status = EWhsTeeStatus::HalfCount;
    else if (halves.size() == 2 && halves[0] == halves[1])
        v.status = EWhsTeeStatus::SameHalves;
    for (const auto& name : halves) {
        found.push_back(FindHalf(course, name));
        // NoHalf is set only when no earlier check failed.
        if (found.back() < 0 && v.ok()) v.status = EWhsTeeStatus::NoHalf;
    }
    if (!v.ok()) return v;

    // Reaching here means one or two halves, all found in the course.
    v.holes = halves.size() == 2 ? 18 : 9;
    if (v.holes == 18) {
        const int r = FindCourseRate(course, green, halves[0], halves[1], tee);
        if (r >= 0) v.rating = course.rates[static_cast<std::size_t>(r)].rating;
        const int s = FindCourseSlope(course, green, halves[0], halves[1], tee);
        if (s >= 0) v.slope = course.slopes[static_cast<std::size_t>(s)].slope;
    } else {
        const int r = FindCourseNineRate(course, green, halves[0], tee);
        if (r >= 0) {
            v.rating = course.nineRates[static_cast<std::size_t>(r)].rating;
            v.slope = course.nineRates[static_cast<std::size_t>(r)].slope;
        }
    }
    // par sums the course halves' pars; a par of 0 or below leaves parOk false, which is reported
    // only after rating and slope.
    bool parOk = true;
    for (int h : found)
        for (auto p : course.halves[static_cast<std::size_t>(h)].par) {
            if (p <= 0) parOk = false;
            v.par += p;
        }
    // rating starts at -1 and slope at 0, so a missing dictionary entry reports NoRating or
    // NoSlope.
    if (v.rating <= 0)
        v.status = EWhsTeeStatus::NoRating;
    else if (v.slope <= 0)
        v.status = EWhsTeeStatus::NoSlope;
    else if (!parOk)
        v.status = EWhsTeeStatus::NoPar;
    return v;
}

int WhsTeeCourseHandicap(const CWhsTeeValues& v, int index) {
    // With holes 9 the index is halved before the nine's slope, rating and par are applied.
    return v.holes == 18 ? WhsCourseHandicap(index, v.slope, v.rating, v.par)
                         : WhsNineHoleCourseHandicap(index, v.slope, v.rating, v.par);
}

} // namespace ll
