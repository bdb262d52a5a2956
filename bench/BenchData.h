// A large, realistic document for the benchmarks: rounds with two named halves, companions,
// clubs and a short diary, on a handful of courses.
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/records/RoundTexts.h"
#include "core/text/Cp932.h"

#include <random>

namespace ll::bench {

// Builds the same document every time for equal arguments, because every random value comes from
// one generator seeded with `seed`. Course names end in a number from 1 to `courses`. Each round
// is inserted by date as soon as it is complete. The dictionaries are filled only after every
// round is in.
inline CGolfDoc MakeBigDocument(int rounds, int courses = 50, unsigned seed = 42) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const std::string names[] = {text::Sjis("山田"), text::Sjis("鈴木"), text::Sjis("佐藤"),
                                 text::Sjis("田中")};
    const std::string groups[] = {text::Sjis("友人"), text::Sjis("会社")};
    CGolfDoc doc;
    doc.rounds.reserve(rounds);
    for (int i = 0; i < rounds; ++i) {
        CScore r;
        // The year rises with the index and stays below 2020, because i*30/(rounds+1) is always
        // under 30. For example, rounds=100 and i=50 give 1990+1500/101 = 2004. The day is capped
        // at 28, so every month can take it.
        r.date = MakeDateKey(1990 + i * 30 / (rounds + 1), pick(1, 12), pick(1, 28));
        r.weather = static_cast<std::int16_t>(pick(0, 6));
        r.course = text::Sjis("カントリークラブ") + std::to_string(pick(1, courses));
        r.green = text::Sjis("ベント");
        r.tee = text::Sjis("レギュラー");
        r.comment = text::Sjis("晴れて気持ちの良い一日");
        r.playFee = pick(8000, 25000);
        for (const char* hn : {"ＯＵＴコース", "ＩＮコース"}) {
            CScoreHalf h;
            h.name = text::Sjis(hn);
            for (int k = 0; k < 9; ++k) {
                // The par follows k%4: a remainder of 2 gives par 3, a remainder of 3 gives par 5,
                // and any other gives par 4. For k=0..8 this yields 4,4,3,5,4,4,3,5,4, a total of
                // 36.
                int par = k % 4 == 2 ? 3 : (k % 4 == 3 ? 5 : 4);
                h.par[k] = static_cast<std::int8_t>(par);
                // The yardage is par*90 plus 0..60. A par 4, for example, gets 360 to 420.
                h.yards[k] = static_cast<std::int16_t>(par * 90 + pick(0, 60));
                // Par-3 holes always get -1. Every other hole gets a random 0..3.
                h.fairway[k] = static_cast<std::int8_t>(par == 3 ? -1 : pick(0, 3));
                h.bunker[k] = static_cast<std::int8_t>(pick(0, 2));
                for (int p = 0; p < 4; ++p) {
                    h.strokes[p][k] = static_cast<std::int8_t>(par + pick(-1, 3));
                    h.putts[p][k] = static_cast<std::int8_t>(pick(1, 3));
                    // The OB count is 1 when pick(0,5) returns 0, which is one chance in six.
                    // Otherwise it is 0.
                    h.ob[p][k] = static_cast<std::int8_t>(pick(0, 5) == 0);
                    h.penalties[p][k] = 0;
                }
            }
            // The totals are updated only after all nine holes are set, and before the half is
            // copied into r.halves. Setting a hole after this point would leave the stored totals
            // stale.
            h.UpdateParTotal();
            h.UpdateYardsTotal();
            for (int p = 0; p < 4; ++p) {
                h.UpdateStrokesTotal(p);
                h.UpdatePuttsTotal(p);
                h.UpdateObTotal(p);
                h.UpdatePenaltiesTotal(p);
            }
            r.halves.push_back(h);
        }
        // The round totals are recomputed after both halves have been pushed.
        r.RecomputeTotals();
        for (int k = 0; k < 3; ++k) {
            r.matches[k].group = groups[k % 2];
            r.matches[k].name = names[pick(0, 3)];
            // Companion k's total is derived from the hole data. Its group alternates by k%2 and
            // its name is drawn at random.
            r.CompanionTotalFromHoles(k);
        }
        r.clubDriver = "D-1";
        r.clubIron = "IR-7";
        r.clubPutter = "PT";
        r.ball = "BALL";
        r.diary = text::Sjis("ドライバーが良かった。パットは課題。");
        // This runs last in the round, after the totals and companions are set.
        r.ComputeFgolfValues(0);
        // The months and days are random, so rounds do not arrive in date order. The round is
        // inserted by date instead of appended.
        doc.InsertRoundByDate(r);
    }
    for (const auto& r : doc.rounds)
        doc.AddRoundToDictionaries(r);
    ShareRoundTexts(doc.rounds); // as a load or an import leaves them
    return doc;
}

// The big document with every course rated for the World Handicap System: a rating and slope
// for the two halves from each tee, nine-hole ratings, and stroke indexes, so that every
// complete round counts and its holes are capped by stroke index.
inline CGolfDoc MakeRatedDocument(int rounds) {
    // Uses the default 50 courses and seed 42.
    CGolfDoc d = MakeBigDocument(rounds);
    for (CCourse& c : d.courses) {
        for (std::size_t t = 0; t < c.tees.size(); ++t) {
            for (const auto& g : c.greens) {
                // The rating and slope rise with the tee index: tee 0 gives 700 and 120, tee 1
                // gives 707 and 123. The nine-hole rating is half the rating by integer division,
                // for example 707/2 = 353, and keeps the same slope.
                const int r = 700 + static_cast<int>(t) * 7;
                const int s = 120 + static_cast<int>(t) * 3;
                // This indexes halves 0 and 1, so every course reaching this line needs at least
                // two halves.
                c.rates.push_back({g.name, c.halves[0].name, c.halves[1].name, c.tees[t].name, r});
                c.slopes.push_back({g.name, c.halves[0].name, c.halves[1].name, c.tees[t].name, s});
                for (const auto& h : c.halves)
                    c.nineRates.push_back({g.name, h.name, c.tees[t].name, r / 2, s});
            }
        }
        // Because 4 and 9 share no factor, (i*4)%9 visits 0..8 once each. The stroke index is
        // therefore odd (1..17) on even halves and even (2..18) on odd halves. For example, i=1
        // gives 9 on half 0 and 10 on half 1.
        for (std::size_t h = 0; h < c.halves.size(); ++h)
            for (int i = 0; i < 9; ++i)
                c.halves[h].strokeIndex[static_cast<std::size_t>(i)] =
                    static_cast<std::int8_t>(2 * ((i * 4) % 9) + 1 + static_cast<int>(h % 2));
    }
    return d;
}

} // namespace ll::bench
