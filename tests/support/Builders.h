// Small builders for test rounds and documents. Texts given to them are UTF-8 and stored as
// CP932, as the data file holds them.
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/text/Cp932.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace ll::test {

inline std::string S(const char* utf8) {
    return text::Sjis(utf8);
}

// A half named `name` with the given pars and player strokes (and putts when given); totals
// are computed.
inline CScoreHalf MakeHalf(const char* name, std::vector<int> par, std::vector<int> strokes,
                           std::vector<int> putts = {}) {
    CScoreHalf h;
    h.name = S(name);
    for (std::size_t i = 0; i < 9 && i < par.size(); ++i)
        h.par[i] = static_cast<std::int8_t>(par[i]);
    for (std::size_t i = 0; i < 9 && i < strokes.size(); ++i)
        h.strokes[0][i] = static_cast<std::int8_t>(strokes[i]);
    for (std::size_t i = 0; i < 9 && i < putts.size(); ++i)
        h.putts[0][i] = static_cast<std::int8_t>(putts[i]);
    h.UpdateParTotal();
    h.UpdateStrokesTotal(0);
    h.UpdatePuttsTotal(0);
    return h;
}

// Nine holes of par 4 except holes 3 and 7 (par 3) and 5 (par 5): par 35... use explicit
// vectors in tests where the numbers matter.
inline std::vector<int> Nine(int v) {
    return std::vector<int>(9, v);
}

// A round on a date with the given halves; totals recomputed.
inline CScore MakeRound(int y, int m, int d, const char* course, std::vector<CScoreHalf> halves) {
    CScore r;
    r.date = MakeDateKey(y, m, d);
    r.course = S(course);
    r.green = S("ベント");
    r.tee = S("レギュラー");
    r.halves = std::move(halves);
    r.RecomputeTotals();
    return r;
}

} // namespace ll::test
