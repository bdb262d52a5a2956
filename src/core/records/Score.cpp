/*
 * Holds one played round. It reads the record by file version, writes it always in the newest
 * layout, and derives totals, per-18-hole figures, hole rates and match results from the halves.
 * Read resets the record from a shared default round before reading, so fields that a version
 * lacks keep their defaults. For old versions it rewrites bunker entries and recomputes the fgolf
 * block. The Compute methods depend on one another in a fixed order: yardage comes before course
 * rating, and course rating and control gross come before the differential, as ComputeFgolfValues
 * calls them.
 */
#include "core/records/Score.h"

#include "core/datafile/ReadElements.h"
#include "core/datafile/Stream.h"
#include "core/records/ControlGross.h"
#include "core/records/Course.h"

#include <cmath>

namespace ll {

// A new round starts with three companion entries; Read replaces them with the stored count.
CScore::CScore() : matches(3) {}

CScore CScore::NewRound(const CDate& today) {
    CScore s;
    s.date = today.Key();
    return s;
}

const CText& CScore::ClubField(int i) const {
    // Delegates to the non-const overload, which only returns a reference and changes nothing.
    return const_cast<CScore*>(this)->ClubField(i);
}

CText& CScore::ClubField(int i) {
    switch (i) {
    case 0:
        return clubDriver;
    case 1:
        return clubWood;
    case 2:
        return clubUtility;
    case 3:
        return clubIron;
    case 4:
        return clubApproach;
    case 5:
        return clubSand;
    case 6:
        return clubPutter;
    // Index 7 and any index outside 0..6, negatives included, give ball.
    default:
        return ball;
    }
}

void CScore::Read(CReadStream& in, int version) {
    // A one-off context starts with bunkerFlag 0, so the kV108 to kV112 bunker rewrite sees only
    // this round.
    CReadContext ctx;
    ctx.version = version;
    Read(in, ctx);
}

void CScore::Read(CReadStream& in, CReadContext& ctx) {
    const int v = ctx.version;
    // Start from a new round by copying one: the copy keeps the room this record's lists
    // already have, so reading into a fresh record allocates nothing twice.
    static const CScore fresh;
    *this = fresh;
    date = in.I32();
    weather = in.I16();
    // Before kV120 no wind is stored, and 3 is used.
    wind = v >= kV120 ? in.I16() : std::int16_t(3);
    comment = in.Text();
    playFee = in.I32();
    course = in.Text();
    green = in.Text();
    tee = in.Text();
    std::uint32_t nh = in.NestedCount(CScoreHalf::kMinStoredSize);
    // Each list read is given the bytes left and the smallest stored size of its elements.
    ReadElementsReserved(halves, nh, in.Remaining(), CScoreHalf::kMinStoredSize,
                         [&](CScoreHalf& h) { h.Read(in, v); });
    totalPar = in.I16();
    totalYards = in.I16();
    totalScore = in.I16();
    totalPutts = in.I16();
    totalOB = in.I16();
    totalPenalties = in.I16();
    if (v >= kV108) {
        jgaHalfA = in.I16();
        jgaHalfB = in.I16();
        jgaCardSubmitted = in.U8();
        jgaHandicap = in.I16();
        // Older files kept whole strokes. -10 in tenths is how "none" came out of that
        // conversion, and files from "V123" on read it as none; an old -1 is read the same way
        // here, so the value does not change meaning when the round is saved and read again.
        if (v < kV123 && jgaHandicap != kNoHandicap)
            jgaHandicap = static_cast<std::int16_t>(jgaHandicap * 10);
        if (jgaHandicap == -10) jgaHandicap = kNoHandicap;
        jgaCourseRating = in.I16();
        jgaControlGross = in.I16();
        jgaDifferential = in.I16();
        fgolfHalfA = in.I16();
        fgolfHalfB = in.I16();
        // fgolfHandicap is stored only from kV122; older rounds keep the default.
        if (v >= kV122) fgolfHandicap = in.I16();
        fgolfYardage = in.I16();
        fgolfCourseRating = in.I16();
        fgolfControlGross = in.I16();
        fgolfDifferential = in.I16();
    } else {
        // Before kV108 the jga fields keep their defaults. The three stored fgolf values are read
        // only to move past them, because the computed values replace them: yardage comes first
        // since the rating reads it, and the differential comes last since it reads both rating
        // and gross.
        ComputeFgolfYardage();
        fgolfCourseRating = in.I16();
        fgolfControlGross = in.I16();
        fgolfDifferential = in.I16();
        ComputeFgolfCourseRating(ctx.fgolfSex);
        ComputeFgolfControlGross();
        ComputeFgolfDifferential();
    }
    std::uint32_t nm = in.NestedCount(CScoreMatch::kMinStoredSize);
    ReadElementsReserved(matches, nm, in.Remaining(), CScoreMatch::kMinStoredSize,
                         [&](CScoreMatch& m) { m.Read(in); });
    // The start time, caddie and other byte fields exist from kV113; older rounds keep their
    // defaults.
    if (v >= kV113) {
        startHour = in.U8();
        startMinute = in.U8();
        caddie = in.U8();
        cart = in.U8();
        placement = in.U8();
        cupInOk = in.U8();
        halfBreak = in.U8();
    }
    if (v >= kV120) {
        caddieName = in.Text();
        clubDriver = in.Text();
        clubWood = in.Text();
        if (v >= kV126) clubUtility = in.Text();
        clubIron = in.Text();
        clubApproach = in.Text();
        clubSand = in.Text();
        clubPutter = in.Text();
        ball = in.Text();
    }
    diary = in.Text();
    unchecked = in.I32();

    // Bunker results were encoded differently before "V112".
    if (v >= kV105 && v < kV108) {
        // kV105 to kV107: a hole marked 1 with more than one putt is rewritten as 2.
        for (auto& h : halves)
            for (int i = 0; i < 9; ++i)
                if (h.bunker[i] == 1 && h.putts[0][i] > 1) h.bunker[i] = 2;
    } else if (v >= kV108 && v < kV112) {
        // ctx.bunkerFlag outlives this round. Once any round of the read has a bunker entry other
        // than -1, later rounds also take -1 as 0. Example: a first round that is all -1 stays -1;
        // a second round with one 0 sets the flag, so its -1 entries become 0 and its 0 becomes 2.
        if (ctx.bunkerFlag == 0) {
            for (auto& h : halves)
                for (auto b : h.bunker)
                    if (b != -1) ctx.bunkerFlag = 1;
        }
        for (auto& h : halves)
            for (auto& b : h.bunker) {
                if (b == -1)
                    b = ctx.bunkerFlag == 1 ? 0 : -1;
                else if (b == 0)
                    b = 2;
            }
    }
}

// Every version-gated field is written, so the output is the newest layout whatever version was
// read.
void CScore::Write(CWriteStream& out) const {
    out.I32(date);
    out.I16(weather);
    out.I16(wind);
    out.String(comment);
    out.I32(playFee);
    out.String(course);
    out.String(green);
    out.String(tee);
    out.NestedCount(static_cast<std::uint32_t>(halves.size()));
    for (auto& h : halves)
        h.Write(out);
    out.I16(totalPar);
    out.I16(totalYards);
    out.I16(totalScore);
    out.I16(totalPutts);
    out.I16(totalOB);
    out.I16(totalPenalties);
    out.I16(jgaHalfA);
    out.I16(jgaHalfB);
    out.U8(jgaCardSubmitted);
    out.I16(jgaHandicap);
    out.I16(jgaCourseRating);
    out.I16(jgaControlGross);
    out.I16(jgaDifferential);
    out.I16(fgolfHalfA);
    out.I16(fgolfHalfB);
    out.I16(fgolfHandicap);
    out.I16(fgolfYardage);
    out.I16(fgolfCourseRating);
    out.I16(fgolfControlGross);
    out.I16(fgolfDifferential);
    out.NestedCount(static_cast<std::uint32_t>(matches.size()));
    for (auto& m : matches)
        m.Write(out);
    out.U8(startHour);
    out.U8(startMinute);
    out.U8(caddie);
    out.U8(cart);
    out.U8(placement);
    out.U8(cupInOk);
    out.U8(halfBreak);
    out.String(caddieName);
    out.String(clubDriver);
    out.String(clubWood);
    out.String(clubUtility);
    out.String(clubIron);
    out.String(clubApproach);
    out.String(clubSand);
    out.String(clubPutter);
    out.String(ball);
    out.String(diary);
    out.I32(unchecked);
}

namespace {

// Walks the halves in order: -1 in an unnamed half ends the sum, -1 in a named half makes the
// total -1.
template <class Get> int WalkTotal(const std::vector<CScoreHalf>& halves, Get get) {
    // Example: named halves of 45 and 47 give 92; 45 followed by a named half at -1 gives -1; 45
    // followed by an unnamed half at -1 gives 45.
    int sum = 0;
    for (auto& h : halves) {
        int v = get(h);
        if (v != -1) {
            sum += v;
            continue;
        }
        if (h.name.empty()) return sum;
        return -1;
    }
    return sum;
}

// Rounded percent: 7 hits out of 9 gives (700 + 4) / 9 = 78. No counted holes gives -1.
int Rate(int hits, int count) {
    return count == 0 ? -1 : (100 * hits + count / 2) / count;
}

// Calls f(half, hole) for every hole of every named half.
template <class F> void ForNamedHoles(const std::vector<CScoreHalf>& halves, F f) {
    for (auto& h : halves) {
        if (h.name.empty()) continue;
        for (int i = 0; i < 9; ++i)
            f(h, i);
    }
}

} // namespace

void CScore::RecomputeTotals() {
    auto set = [&](std::int16_t& t, auto get) {
        t = static_cast<std::int16_t>(WalkTotal(halves, get));
    };
    set(totalPar, [](const CScoreHalf& h) { return int(h.parTotal); });
    set(totalYards, [](const CScoreHalf& h) { return int(h.yardsTotal); });
    set(totalScore, [](const CScoreHalf& h) { return int(h.strokesTotal[0]); });
    set(totalPutts, [](const CScoreHalf& h) { return int(h.puttsTotal[0]); });
    set(totalOB, [](const CScoreHalf& h) { return int(h.obTotal[0]); });
    set(totalPenalties, [](const CScoreHalf& h) { return int(h.penaltiesTotal[0]); });
}

void CScore::CompanionTotalFromHoles(int k) {
    // Companion k's strokes are strokesTotal[k + 1], with index 0 being the player, so only k from
    // 0 to 2 is accepted.
    if (k < 0 || k >= static_cast<int>(matches.size()) || k > 2) return;
    matches[k].total = static_cast<std::int16_t>(
        WalkTotal(halves, [k](const CScoreHalf& h) { return int(h.strokesTotal[k + 1]); }));
}

const CScoreHalf* CScore::HalfAt(int i) const {
    if (i < 0 || i >= NumHalves()) return nullptr;
    return &halves[i];
}

// Scales a total over n nine-hole halves to 18 holes, rounded. Three halves totalling 130 give (1
// + 260) / 3 = 87, one half of 45 gives 90, and two halves stay unchanged.
int CScore::Per18(int total) const {
    int n = NumHalves();
    if (total == -1 || n == 0) return -1;
    if (n == 2) return total;
    return (n / 2 + 2 * total) / n;
}

int CScore::Score18() const {
    return Per18(totalScore);
}
int CScore::Putt18() const {
    return Per18(totalPutts);
}
int CScore::OB18() const {
    return Per18(totalOB);
}
int CScore::Pena18() const {
    return Per18(totalPenalties);
}

// Shifts the score so that par becomes 72: the over-par difference is scaled to 18 holes and
// rounded away from zero. Example with par 70, score 80 and two halves: d = 10, (20 + 1) / 2 = 10,
// result 82. With d = -3: (-6 - 1) / 2 = -3, result 69.
int CScore::Score72() const {
    if (totalScore == -1) return -1;
    if (totalPar == -1 || totalPar == 72) return totalScore;
    int n = NumHalves();
    if (n == 0) return -1;
    int d = totalScore - totalPar;
    if (d < 0) return (2 * d - n / 2) / n + 72;
    return (2 * d + n / 2) / n + 72;
}

int CScore::ShotsToGreen18() const {
    int s = Score72(), p = Putt18();
    if (s == -1 || p == -1) return -1;
    return s - p;
}

int CScore::TotalBunker() const {
    // Counts named holes with a bunker value above 0, and gives -1 when no named hole has any
    // entry.
    if (halves.empty()) return -1;
    bool any = false;
    int n = 0;
    ForNamedHoles(halves, [&](const CScoreHalf& h, int i) {
        if (h.bunker[i] != -1) any = true;
        if (h.bunker[i] > 0) ++n;
    });
    return any ? n : -1;
}

int CScore::Bunker18() const {
    int t = TotalBunker();
    if (t == -1) return -1;
    // Scaled to 18 holes with the same rounding as Per18.
    int n = NumHalves();
    return (n / 2 + 2 * t) / n;
}

int CScore::ParKeepRate() const {
    int count = 0, hits = 0;
    ForNamedHoles(halves, [&](const CScoreHalf& h, int i) {
        // A hole counts once its strokes are above 0. The 0/1 values are combined with & instead
        // of branches. Par 4 played in 4 strokes is a hit.
        const int s = h.strokes[0][i], played = s > 0;
        count += played;
        hits += played & (h.par[i] >= s);
    });
    return Rate(hits, count);
}

int CScore::BogeyKeepRate() const {
    int count = 0, hits = 0;
    ForNamedHoles(halves, [&](const CScoreHalf& h, int i) {
        const int s = h.strokes[0][i], played = s > 0;
        count += played;
        hits += played & (h.par[i] + 1 >= s);
    });
    return Rate(hits, count);
}

int CScore::ParOnRate() const {
    int count = 0, hits = 0;
    ForNamedHoles(halves, [&](const CScoreHalf& h, int i) {
        const int s = h.strokes[0][i], p = h.putts[0][i], entered = (s != -1) & (p != -1);
        count += entered;
        // A hit needs strokes minus putts to be at most par - 2. Par 4 with 5 strokes and 2 putts
        // gives 3 > 2, so it is a miss.
        hits += entered & (s - p <= h.par[i] - 2);
    });
    return Rate(hits, count);
}

int CScore::BogeyOnRate() const {
    int count = 0, hits = 0;
    ForNamedHoles(halves, [&](const CScoreHalf& h, int i) {
        const int s = h.strokes[0][i], p = h.putts[0][i], entered = (s != -1) & (p != -1);
        count += entered;
        hits += entered & (s - p <= h.par[i] - 1);
    });
    return Rate(hits, count);
}

int CScore::RecoveryRate() const {
    bool any = false;
    int missed = 0, saved = 0;
    ForNamedHoles(halves, [&](const CScoreHalf& h, int i) {
        int s = h.strokes[0][i], p = h.putts[0][i];
        if (p == -1) return;
        any = true;
        // A hole whose strokes minus putts exceed par - 2 is missed; a missed hole finished at par
        // or better is saved.
        if (s - p > h.par[i] - 2) {
            ++missed;
            if (s <= h.par[i]) ++saved;
        }
    });
    if (!any) return -1;
    if (missed == 0) return 0;
    // Packs the missed count above the low 16 bits and the rounded percent into them: 4 missed and
    // 1 saved give 4 * 65536 + 25.
    return missed * 65536 + (100 * saved + missed / 2) / missed;
}

int CScore::FairwayKeepRate() const {
    int count = 0, hits = 0;
    ForNamedHoles(halves, [&](const CScoreHalf& h, int i) {
        // Par-3 holes are left out of both counts.
        if (h.par[i] == 3) return;
        if (h.fairway[i] != -1) {
            ++count;
            if (h.fairway[i] == 1) ++hits;
        }
    });
    return Rate(hits, count);
}

int CScore::SandSaveRate() const {
    bool any = false;
    int holes = 0, saves = 0;
    ForNamedHoles(halves, [&](const CScoreHalf& h, int i) {
        int b = h.bunker[i];
        if (b != -1) any = true;
        if (b > 0) ++holes;
        if (b == 1) ++saves;
    });
    if (!any) return -1;
    // Entries but no bunker hole give 65535. Otherwise the result is holes * 65536 + the percent
    // of holes at 1; for example, 3 holes and 2 saves give 3 * 65536 + 67.
    if (holes == 0) return 65535;
    return holes * 65536 + (100 * saves + holes / 2) / holes;
}

int CScore::CountByScore(int d) const {
    if (halves.empty()) return -1;
    int n = 0;
    ForNamedHoles(halves, [&](const CScoreHalf& h, int i) {
        int s = h.strokes[0][i];
        if (s == -1) return;
        int x = s - h.par[i];
        // A d of -2 counts every hole two or more under par, and a d of 3 counts every hole three
        // or more over. Any other d counts exact matches only, and unentered holes are skipped.
        if (d <= -2 ? x <= -2 : d >= 3 ? x >= 3 : x == d) ++n;
    });
    return n;
}

int CScore::CountByPutts(int k) const {
    if (halves.empty()) return -1;
    bool any = false;
    int n = 0;
    ForNamedHoles(halves, [&](const CScoreHalf& h, int i) {
        int p = h.putts[0][i];
        if (p == -1) return;
        any = true;
        // Any k of 4 or more counts every hole with four or more putts.
        if (k >= 4 ? p >= 4 : p == k) ++n;
    });
    return any ? n : -1;
}

int CScore::DiffScore() const {
    // First half minus second half. kNoHandicap marks no result when there are fewer than two
    // halves or a total is missing.
    if (NumHalves() <= 1) return kNoHandicap;
    int a = halves[0].strokesTotal[0], b = halves[1].strokesTotal[0];
    if (a < 0 || b < 0) return kNoHandicap;
    return a - b;
}

int CScore::DiffPutt() const {
    if (NumHalves() <= 1) return kNoHandicap;
    int a = halves[0].puttsTotal[0], b = halves[1].puttsTotal[0];
    if (a < 0 || b < 0) return kNoHandicap;
    return a - b;
}

int CScore::TotalPoints() const {
    bool any = false;
    // Summed in 64 bits. Entries at kNoAmount are skipped, and kNoAmount is returned when every
    // entry is.
    std::int64_t sum = 0;
    for (auto& m : matches) {
        if (m.points == kNoAmount) continue;
        any = true;
        sum += m.points;
    }
    return any ? static_cast<int>(sum) : kNoAmount;
}

// Returns 0 when the companion took more strokes, 1 on a tie, 2 when fewer, and 3 when nothing can
// be judged. Kind 0 compares gross scores, kind 1 adds the companion's handicap to the difference,
// and any other kind gives 3. The half counts are added to myHalves and theirHalves, so the caller
// sets their starting values.
int CScore::MatchResult(int kind, int entry, int& myScore, int& theirScore, int& myHalves,
                        int& theirHalves) const {
    myScore = theirScore = -1;
    if (entry < 0 || entry >= static_cast<int>(matches.size())) return 3;
    const CScoreMatch& m = matches[entry];
    const int n = NumHalves();
    int mine = -1, theirs = -1, myCount = 0, theirCount = 0;
    // Without the companion's first half score, the whole-round totals are compared.
    if (m.halfScore[0] == -1) {
        theirs = m.total;
        if (theirs != -1) theirCount = n;
        mine = totalScore;
        if (mine != -1) myCount = n;
    } else {
        mine = theirs = 0;
        bool myGap = false;
        // Only the first three halves are compared, each only where the companion has a score.
        for (int i = 0; i < n && i < 3; ++i) {
            if (m.halfScore[i] == -1) continue;
            theirs += m.halfScore[i];
            if (halves[i].strokesTotal[0] == -1) myGap = true;
            mine += halves[i].strokesTotal[0];
            ++myCount;
            ++theirCount;
        }
        // A compared half without the player's strokes leaves the player's score unknown
        // (adding its -1 would judge a stroke too few); no compared half at all leaves both.
        if (theirCount == 0) mine = theirs = -1;
        if (myGap || mine == -1) {
            mine = -1;
            myCount = 0;
        }
    }
    myScore = mine;
    theirScore = theirs;
    myHalves += myCount;
    theirHalves += theirCount;
    // An unknown score on either side judges nothing (an unknown score of the player's own
    // would otherwise count as a win).
    if (mine == -1 || theirs == -1) return 3;
    int d = theirs - mine;
    if (kind == 1) {
        if (m.handicap != kNoHandicap) d += m.handicap;
    } else if (kind != 0) {
        return 3;
    }
    // A difference equal to kNoHandicap is also treated as no result.
    if (d == kNoHandicap) return 3;
    return d > 0 ? 0 : d == 0 ? 1 : 2;
}

// Looks up the rating for the halves at jgaHalfA and jgaHalfB in either order, matching green and
// tee exactly. It stays -1 when any part is missing.
void CScore::ComputeJgaCourseRating(const std::vector<CCourse>& courses) {
    jgaCourseRating = -1;
    if (NumHalves() < 2) return;
    const CScoreHalf* a = HalfAt(jgaHalfA);
    const CScoreHalf* b = HalfAt(jgaHalfB);
    if (!a || !b) return;
    int c = FindCourse(courses, course);
    if (c == -1) return;
    for (auto& r : courses[c].rates) {
        if (r.green != green || r.tee != tee) continue;
        if ((r.halfA == a->name && r.halfB == b->name) ||
            (r.halfA == b->name && r.halfB == a->name)) {
            jgaCourseRating = static_cast<std::int16_t>(r.rating);
            return;
        }
    }
}

void CScore::ComputeJgaControlGross() {
    jgaControlGross = -1;
    if (NumHalves() < 2) return;
    const CScoreHalf* a = HalfAt(jgaHalfA);
    const CScoreHalf* b = HalfAt(jgaHalfB);
    if (!a || !b) return;
    // The handicap goes through WholeHandicapRounded before ControlGrossRule gets the two chosen
    // halves.
    jgaControlGross =
        static_cast<std::int16_t>(ControlGrossRule(*a, *b, WholeHandicapRounded(jgaHandicap)));
}

// In tenths: a gross of 90 and a rating of 705 give 900 - 705 = 195.
void CScore::ComputeJgaDifferential() {
    if (jgaCourseRating == -1 || jgaControlGross == -1)
        jgaDifferential = kNoHandicap;
    else
        jgaDifferential = static_cast<std::int16_t>(jgaControlGross * 10 - jgaCourseRating);
}

void CScore::ComputeFgolfYardage() {
    fgolfYardage = -1;
    if (NumHalves() < 2) return;
    const CScoreHalf* a = HalfAt(fgolfHalfA);
    const CScoreHalf* b = HalfAt(fgolfHalfB);
    // Both halves need a known yard total, or the yardage stays -1.
    if (!a || !b || a->yardsTotal == -1 || b->yardsTotal == -1) return;
    fgolfYardage = static_cast<std::int16_t>(a->yardsTotal + b->yardsTotal);
}

void CScore::ComputeFgolfCourseRating(int sex) {
    if (fgolfYardage == -1) {
        fgolfCourseRating = -1;
        return;
    }
    // The result is truncated toward zero: men at 6300 yards get 6300 / 21 + 398.1 = 698.1, stored
    // as 698, and women at 5000 get about 680. Below 4801 or 3981 yards the rating is 0.
    float y = static_cast<float>(fgolfYardage);
    if (sex == 0) {
        if (fgolfYardage < 4801)
            fgolfCourseRating = 0;
        else
            fgolfCourseRating = static_cast<std::int16_t>(y / 21.0f + 398.1f);
    } else {
        if (fgolfYardage < 3981)
            fgolfCourseRating = 0;
        else
            fgolfCourseRating = static_cast<std::int16_t>(y / 19.0f + 417.2f);
    }
}

void CScore::ComputeFgolfControlGross() {
    fgolfControlGross = -1;
    if (NumHalves() < 2) return;
    const CScoreHalf* a = HalfAt(fgolfHalfA);
    const CScoreHalf* b = HalfAt(fgolfHalfB);
    if (!a || !b) return;
    fgolfControlGross =
        static_cast<std::int16_t>(ControlGrossRule(*a, *b, WholeHandicapRounded(fgolfHandicap)));
}

void CScore::ComputeFgolfDifferential() {
    // A rating of 0 or -1 gives no differential.
    if (fgolfCourseRating <= 0 || fgolfControlGross == -1)
        fgolfDifferential = kNoHandicap;
    else
        fgolfDifferential = static_cast<std::int16_t>(fgolfControlGross * 10 - fgolfCourseRating);
}

// Order matters: the rating reads the yardage, and the differential reads both the rating and the
// gross.
void CScore::ComputeFgolfValues(int sex) {
    ComputeFgolfYardage();
    ComputeFgolfCourseRating(sex);
    ComputeFgolfControlGross();
    ComputeFgolfDifferential();
}

} // namespace ll
