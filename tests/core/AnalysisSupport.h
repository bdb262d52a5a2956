// Helpers for the analysis tests: rounds with par and strokes per hole, tables as UTF-8 text.
#pragma once

#include "core/analysis/AnalysisTable.h"
#include "core/text/Cp932.h"
#include "support/Builders.h"

#include <string>
#include <vector>

namespace ll::test {

inline std::string U(const std::string& cp932) {
    return text::Cp932ToUtf8(cp932);
}

inline std::vector<std::string> U(const std::vector<std::string>& cp932) {
    std::vector<std::string> out;
    for (const auto& s : cp932)
        out.push_back(U(s));
    return out;
}

// Every row of a table in display order, UTF-8.
inline std::vector<std::vector<std::string>> Rows(const CAnalysisTable& t) {
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < t.RowCount(); ++i)
        out.push_back(U(t.Cells(i)));
    return out;
}

// The first n cells of a row, UTF-8.
inline std::vector<std::string> Head(const CAnalysisTable& t, int row, std::size_t n) {
    auto c = U(t.Cells(row));
    c.resize(std::min(n, c.size()));
    return c;
}

// Cell c of the row whose column 0 reads name0 (UTF-8), or "<no row>".
inline std::string CellOf(const CAnalysisTable& t, const std::string& name0, std::size_t c) {
    for (int i = 0; i < t.RowCount(); ++i) {
        auto cells = U(t.Cells(i));
        if (!cells.empty() && cells[0] == name0) return c < cells.size() ? cells[c] : "";
    }
    return "<no row>";
}

inline std::vector<std::string> Titles(const CAnalysisTable& t) {
    std::vector<std::string> out;
    for (const auto& c : t.Columns())
        out.push_back(U(c.title));
    return out;
}

// A named half with pars, strokes, and optionally putts, OB and bunker marks.
inline CScoreHalf Half(const char* name, std::vector<int> par, std::vector<int> strokes,
                       std::vector<int> putts = {}) {
    return MakeHalf(name, std::move(par), std::move(strokes), std::move(putts));
}

inline std::vector<const CScore*> Set(const std::vector<CScore>& rounds) {
    std::vector<const CScore*> out;
    for (const auto& r : rounds)
        out.push_back(&r);
    return out;
}

// A dictionary course with the given greens and halves (names and pars).
inline CCourse Course(const char* name, std::vector<const char*> greens = {"ベント", "コーライ"},
                      std::vector<std::pair<const char*, std::vector<int>>> halves = {}) {
    CCourse c;
    c.name = S(name);
    for (auto* g : greens)
        c.greens.push_back({S(g)});
    c.tees.push_back({S("レギュラー")});
    for (auto& [n, par] : halves) {
        CCourseHalf h;
        h.name = S(n);
        for (std::size_t i = 0; i < 9 && i < par.size(); ++i)
            h.par[i] = static_cast<std::int8_t>(par[i]);
        c.halves.push_back(h);
    }
    ResizeYardTable(c);
    return c;
}

} // namespace ll::test
