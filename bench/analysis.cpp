// Every analysis item's table and graph data over 10,000 checked rounds on 50 courses.
#include "core/analysis/AnalysisItems.h"
#include "core/datafile/GolfDoc.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace ll;

// A document of 10,000 rounds over 50 courses, 2 or 3 halves each, with hole data, yardages,
// bunker and fairway marks, fees, points and differentials.
const CGolfDoc& SampleDoc() {
    // Built once, on the first call, as a function-local static from seed 12345. Every benchmark
    // then shares the same document, and only the first caller pays for building it.
    static const CGolfDoc doc = [] {
        CGolfDoc d;
        std::mt19937 rng(12345);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        const int pars[9] = {4, 4, 3, 5, 4, 4, 3, 4, 5};
        const int yards[9] = {380, 410, 160, 520, 350, 300, 190, 420, 545};
        // There are 50 courses. Each has the same three halves with pars totalling 36, two greens
        // and a single tee.
        for (int c = 0; c < 50; ++c) {
            CCourse course;
            course.name = "Course " + std::to_string(c);
            course.greens = {{"BENT"}, {"KORAI"}};
            course.tees = {{"REGULAR"}};
            for (const char* h : {"OUT", "IN", "EAST"}) {
                CCourseHalf half;
                half.name = h;
                for (int i = 0; i < 9; ++i)
                    half.par[i] = static_cast<std::int8_t>(pars[i]);
                course.halves.push_back(half);
            }
            // Called after the halves are added, so the table is sized to all three.
            ResizeYardTable(course);
            d.courses.push_back(course);
        }
        d.rounds.reserve(10000);
        for (int n = 0; n < 10000; ++n) {
            CScore r;
            // The year is 2000..2019, the month 1..12 (499/42 = 11) and the day 1..28. For
            // example, n=1234 gives 2002-06-03.
            r.date = MakeDateKey(2000 + n / 500, n % 500 / 42 + 1, n % 28 + 1);
            r.course = "Course " + std::to_string(pick(0, 49));
            r.green = pick(0, 1) ? "BENT" : "KORAI";
            r.weather = static_cast<std::int16_t>(pick(0, 6));
            r.playFee = pick(8000, 20000);
            // One round in ten gets all three halves. The rest get OUT and IN.
            int halves = pick(0, 9) == 0 ? 3 : 2;
            const char* names[3] = {"OUT", "IN", "EAST"};
            for (int k = 0; k < halves; ++k) {
                CScoreHalf h;
                h.name = names[k];
                for (int i = 0; i < 9; ++i) {
                    h.par[i] = static_cast<std::int8_t>(pars[i]);
                    h.yards[i] = static_cast<std::int16_t>(yards[i] + pick(-30, 30));
                    // Only player 0's rows are filled. Players 1 to 3 keep whatever CScoreHalf
                    // starts with.
                    h.strokes[0][i] = static_cast<std::int8_t>(pars[i] + pick(-1, 3));
                    h.putts[0][i] = static_cast<std::int8_t>(pick(0, 3));
                    h.ob[0][i] = static_cast<std::int8_t>(pick(0, 9) == 0);
                    h.penalties[0][i] = 0;
                    h.fairway[i] = static_cast<std::int8_t>(pars[i] == 3 ? -1 : pick(0, 3));
                    // The bunker value is 0 four times in five, and 1 or 2 otherwise.
                    h.bunker[i] = static_cast<std::int8_t>(pick(0, 5) < 4 ? 0 : pick(1, 2));
                }
                h.UpdateParTotal();
                h.UpdateYardsTotal();
                // Totals are updated for all four players, including the unfilled ones.
                for (int p = 0; p < 4; ++p) {
                    h.UpdateStrokesTotal(p);
                    h.UpdatePuttsTotal(p);
                    h.UpdateObTotal(p);
                    h.UpdatePenaltiesTotal(p);
                }
                r.halves.push_back(h);
            }
            r.RecomputeTotals();
            r.matches[0].name = "Friend";
            r.matches[0].points = pick(-2000, 2000);
            // Both differentials are random and are not derived from the strokes.
            r.jgaDifferential = static_cast<std::int16_t>(pick(50, 250));
            r.fgolfDifferential = static_cast<std::int16_t>(pick(40, 240));
            // Rounds are appended in loop order, not through the date insertion.
            d.rounds.push_back(std::move(r));
        }
        return d;
    }();
    return doc;
}

// Holds pointers into the static document's rounds and courses. They stay valid for the whole run
// without copying any round.
CAnalysisInput Input() {
    const CGolfDoc& doc = SampleDoc();
    CAnalysisInput in;
    for (const auto& r : doc.rounds)
        in.rounds.push_back(&r);
    in.courses = &doc.courses;
    return in;
}

// Each iteration builds the table of every item in turn. RowCount is kept alive so the build
// cannot be optimized away.
void BM_AllTables(benchmark::State& state) {
    CAnalysisInput in = Input();
    for (auto _ : state)
        for (int item = 0; item < kAnalysisItems; ++item) {
            auto t = MakeAnalysisTable(item, in);
            benchmark::DoNotOptimize(t->RowCount());
        }
}
BENCHMARK(BM_AllTables)->Unit(benchmark::kMillisecond);

void BM_AllGraphs(benchmark::State& state) {
    CAnalysisInput in = Input();
    for (auto _ : state)
        for (int item = 0; item < kAnalysisItems; ++item) {
            // Every graph is computed for a 640 × 400 area. The dot count keeps the result
            // observable.
            CGraphData d = MakeAnalysisGraph(item, in, 640, 400);
            benchmark::DoNotOptimize(d.dots.size());
        }
}
BENCHMARK(BM_AllGraphs)->Unit(benchmark::kMillisecond);

void BM_Table(benchmark::State& state) {
    CAnalysisInput in = Input();
    int item = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto t = MakeAnalysisTable(item, in);
        benchmark::DoNotOptimize(t->RowCount());
    }
}
// DenseRange registers one benchmark for each item number from 0 to 21.
BENCHMARK(BM_Table)->DenseRange(0, 21)->Unit(benchmark::kMillisecond);

void BM_Graph(benchmark::State& state) {
    CAnalysisInput in = Input();
    int item = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CGraphData d = MakeAnalysisGraph(item, in, 640, 400);
        benchmark::DoNotOptimize(d.dots.size());
    }
}
BENCHMARK(BM_Graph)->DenseRange(0, 21)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main, which parses the benchmark flags and runs every registered benchmark.
BENCHMARK_MAIN();
