/*
 * Checks one round record for values that cannot stand and returns one readable line per problem,
 * empty when none is found. CProblems collects the lines; its Range and Equal build them from a
 * place, a field and the numbers. RoundConsistencyProblems goes through date and header, each
 * half, the round totals recomputed on a copy, the companion entries and the information flags, in
 * that order. -1 means not entered for most values, and CheckNamedHalf checks a named half hole by
 * hole and then its totals.
 */
#include "core/entry/RoundConsistency.h"

#include <string_view>

namespace ll {

namespace {

class CProblems {
  public:
    void Add(std::string text) { list_.push_back(std::move(text)); }
    // A value that must be -1 (not entered) or lie in [low, high].
    void Range(const std::string& where, std::string_view what, int v, int low, int high,
               bool unsetAllowed = true) {
        // With unsetAllowed false, -1 is checked like any value, so a missing par is reported as
        // "par -1".
        if (unsetAllowed && v == -1) return;
        if (v < low || v > high) Add(where + ": " + std::string(what) + " " + std::to_string(v));
    }
    void Equal(const std::string& where, std::string_view what, int stored, int computed) {
        // Example line: "half 1: par total 36, values give 35".
        if (stored != computed)
            Add(where + ": " + std::string(what) + " " + std::to_string(stored) + ", values give " +
                std::to_string(computed));
    }
    // Moves the list out, leaving the collector empty.
    std::vector<std::string> Take() { return std::move(list_); }

  private:
    std::vector<std::string> list_;
};

template <class Values> bool AnyEntered(const Values& values) {
    for (auto v : values)
        if (v != -1) return true;
    return false;
}

// Empty only when every hole value, every player's block, the four per-player totals and every
// comment are unset; parTotal and yardsTotal are not looked at.
bool HalfEmpty(const CScoreHalf& h) {
    if (AnyEntered(h.par) || AnyEntered(h.yards) || AnyEntered(h.fairway) || AnyEntered(h.bunker))
        return false;
    for (const auto* block : {&h.strokes, &h.putts, &h.ob, &h.penalties})
        for (const auto& player : *block)
            if (AnyEntered(player)) return false;
    for (const auto* totals : {&h.strokesTotal, &h.puttsTotal, &h.obTotal, &h.penaltiesTotal})
        if (AnyEntered(*totals)) return false;
    for (const auto& c : h.comments)
        if (!c.empty()) return false;
    return true;
}

void CheckNamedHalf(CProblems& p, const CScoreHalf& h, const std::string& where) {
    for (int i = 0; i < 9; ++i) {
        const std::string hole = where + " hole " + std::to_string(i + 1);
        // Par and the player's own score (q 0, named with no prefix) must be entered as 1..127;
        // companions 1 to 3 may leave a score at -1 or enter 0.
        p.Range(hole, "par", h.par[i], 1, 127, false);
        p.Range(hole, "yards", h.yards[i], 0, 32767);
        p.Range(hole, "fairway", h.fairway[i], 0, 3);
        p.Range(hole, "bunker", h.bunker[i], 0, 2);
        p.Range(hole, "score", h.strokes[0][i], 1, 127, false);
        for (int q = 0; q < 4; ++q) {
            const std::string who = q == 0 ? std::string() : "companion " + std::to_string(q) + " ";
            if (q > 0) p.Range(hole, who + "score", h.strokes[q][i], 0, 127);
            p.Range(hole, who + "putts", h.putts[q][i], 0, 127);
            p.Range(hole, who + "OB", h.ob[q][i], 0, 127);
            p.Range(hole, who + "penalties", h.penalties[q][i], 0, 127);
        }
    }
    // Stored totals must match what CScoreHalf::SumOrNone gives for the hole values.
    p.Equal(where, "par total", h.parTotal, CScoreHalf::SumOrNone(h.par));
    p.Equal(where, "yards total", h.yardsTotal, CScoreHalf::SumOrNone(h.yards));
    for (int q = 0; q < 4; ++q) {
        const std::string who = q == 0 ? std::string() : "companion " + std::to_string(q) + " ";
        // A companion without hole scores may have his half total typed directly.
        if (q == 0 || AnyEntered(h.strokes[q]))
            p.Equal(where, who + "score total", h.strokesTotal[q],
                    CScoreHalf::SumOrNone(h.strokes[q]));
        else
            p.Range(where, who + "score total", h.strokesTotal[q], 0, 32767);
        p.Equal(where, who + "putts total", h.puttsTotal[q], CScoreHalf::SumOrNone(h.putts[q]));
        p.Equal(where, who + "OB total", h.obTotal[q], CScoreHalf::SumOrNone(h.ob[q]));
        p.Equal(where, who + "penalties total", h.penaltiesTotal[q],
                CScoreHalf::SumOrNone(h.penalties[q]));
    }
}

} // namespace

std::vector<std::string> RoundConsistencyProblems(const CScore& r) {
    CProblems p;
    // Month and day decode from any key within their ranges; the year must be one OK accepts.
    p.Range("date", "year", DateKeyYear(r.date), 1970, 2030, false);
    p.Range("header", "weather", r.weather, 0, 6, false);
    p.Range("header", "wind", r.wind, 0, 3, false);
    if (r.course.empty()) p.Add("header: no course");
    if (r.green.empty()) p.Add("header: no green");
    if (r.tee.empty()) p.Add("header: no tee");

    // More than three halves is reported, but every half is still checked.
    if (r.halves.size() > 3) p.Add("more than three halves");
    if (!r.halves.empty() && r.halves.back().name.empty()) p.Add("the last half has no name");
    for (std::size_t k = 0; k < r.halves.size(); ++k) {
        const CScoreHalf& h = r.halves[k];
        const std::string where = "half " + std::to_string(k + 1);
        // A half without a name must hold nothing; its values are then not range checked.
        if (h.name.empty()) {
            if (!HalfEmpty(h)) p.Add(where + ": values without a name");
            continue;
        }
        CheckNamedHalf(p, h, where);
    }
    // Totals are recomputed on a copy, leaving r unchanged, and the stored totals are compared
    // with them.
    CScore totals = r;
    totals.RecomputeTotals();
    // With no halves the expected round totals are all -1, whatever RecomputeTotals produced.
    if (r.halves.empty()) {
        totals.totalPar = totals.totalYards = totals.totalScore = -1;
        totals.totalPutts = totals.totalOB = totals.totalPenalties = -1;
    }
    p.Equal("round", "par", r.totalPar, totals.totalPar);
    p.Equal("round", "yards", r.totalYards, totals.totalYards);
    p.Equal("round", "score", r.totalScore, totals.totalScore);
    p.Equal("round", "putts", r.totalPutts, totals.totalPutts);
    p.Equal("round", "OB", r.totalOB, totals.totalOB);
    p.Equal("round", "penalties", r.totalPenalties, totals.totalPenalties);

    if (r.matches.size() < 3) p.Add("fewer than three companion entries");
    for (std::size_t i = 0; i < r.matches.size(); ++i) {
        const CScoreMatch& m = r.matches[i];
        const std::string where = "companion entry " + std::to_string(i + 1);
        // The first three entries need group and name both empty or both set; any later entry
        // needs both. Entry 4 with a group only is reported, and so is entry 2 with a name only.
        if (i < 3 ? m.group.empty() != m.name.empty() : (m.group.empty() || m.name.empty()))
            p.Add(where + ": group and name do not go together");
        for (int h = 0; h < 3; ++h)
            p.Range(where, "half score", m.halfScore[h], 0, 32767);
        p.Range(where, "total", m.total, 0, 32767);
    }

    // 255 stored means no time entered; it is mapped to -1 so Range skips it.
    p.Range("information", "start hour", r.startHour == 255 ? -1 : r.startHour, 0, 23);
    p.Range("information", "start minute", r.startMinute == 255 ? -1 : r.startMinute, 0, 59);
    for (auto [what, v] : {std::pair{"caddie", r.caddie}, std::pair{"cart", r.cart},
                           std::pair{"placement", r.placement}, std::pair{"cup-in", r.cupInOk},
                           std::pair{"half break", r.halfBreak}})
        if (v != 0 && v != 1 && v != 255)
            p.Add(std::string("information: ") + what + " " + std::to_string(v));
    return p.Take();
}

} // namespace ll
