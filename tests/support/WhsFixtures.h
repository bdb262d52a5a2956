// Rounds and a course for the World Handicap System tests.
//
// Course "Ｔ": green "ベント", tee "レギュラー", halves "ＯＵＴ", "ＩＮ" and "ＥＡＳＴ", each
// par 36 (4 4 3 5 4 4 3 5 4). Stroke indexes: ＯＵＴ odd, ＩＮ even (together 1..18 once
// each), ＥＡＳＴ odd as well (so ＯＵＴ + ＥＡＳＴ repeat them, as on a 27-hole course).
// Ratings: ＯＵＴ+ＩＮ 71.5 / slope 128; ＯＵＴ+ＥＡＳＴ 72.0 / slope 130; nine holes on
// ＯＵＴ 35.7 / slope 126.
#pragma once

#include "support/Builders.h"

#include <array>

namespace ll::test {

inline const std::vector<int> kWhsPars = {4, 4, 3, 5, 4, 4, 3, 5, 4};
inline constexpr std::array<std::int8_t, 9> kOutIndex = {7, 3, 17, 1, 11, 5, 15, 9, 13};
inline constexpr std::array<std::int8_t, 9> kInIndex = {8, 4, 18, 2, 12, 6, 16, 10, 14};
inline constexpr std::array<std::int8_t, 9> kEastIndex = {1, 3, 5, 7, 9, 11, 13, 15, 17};

inline CCourse WhsCourse() {
    CCourse c;
    c.name = S("Ｔ");
    c.greens = {{S("ベント")}};
    c.tees = {{S("レギュラー")}};
    for (auto [name, si] : {std::pair{"ＯＵＴ", kOutIndex}, std::pair{"ＩＮ", kInIndex},
                            std::pair{"ＥＡＳＴ", kEastIndex}}) {
        CCourseHalf h;
        h.name = S(name);
        for (std::size_t i = 0; i < 9; ++i)
            h.par[i] = static_cast<std::int8_t>(kWhsPars[i]);
        h.strokeIndex = si;
        c.halves.push_back(h);
    }
    ResizeYardTable(c);
    c.rates = {{S("ベント"), S("ＯＵＴ"), S("ＩＮ"), S("レギュラー"), 715},
               {S("ベント"), S("ＥＡＳＴ"), S("ＯＵＴ"), S("レギュラー"), 720}};
    c.slopes = {{S("ベント"), S("ＩＮ"), S("ＯＵＴ"), S("レギュラー"), 128},
                {S("ベント"), S("ＯＵＴ"), S("ＥＡＳＴ"), S("レギュラー"), 130}};
    c.nineRates = {{S("ベント"), S("ＯＵＴ"), S("レギュラー"), 357, 126}};
    return c;
}

// Strokes of nine holes, each par plus the given amount.
inline std::vector<int> OverPar(int over) {
    std::vector<int> s;
    for (int p : kWhsPars)
        s.push_back(p + over);
    return s;
}

// A round on "Ｔ" with the named halves and strokes (empty strokes: nothing entered).
inline CScore WhsRound(int y, int m, int d,
                       std::vector<std::pair<const char*, std::vector<int>>> halves) {
    std::vector<CScoreHalf> hs;
    for (auto& [name, strokes] : halves)
        hs.push_back(MakeHalf(name, kWhsPars, strokes));
    CScore r = MakeRound(y, m, d, "Ｔ", hs);
    return r;
}

// An 18-hole round whose differential is exactly `sd` tenths: bogey golf (90 on par 72, never
// capped for a course handicap of 0 or more) under its own slope 113 and rating 90.0 - sd.
inline CScore DifferentialRound(int y, int m, int d, int sd) {
    CScore r = WhsRound(y, m, d, {{"ＯＵＴ", OverPar(1)}, {"ＩＮ", OverPar(1)}});
    r.course = S("記録用");
    r.whs.rating = static_cast<std::int16_t>(900 - sd);
    r.whs.slope = 113;
    return r;
}

} // namespace ll::test
