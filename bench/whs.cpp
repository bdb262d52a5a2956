// The World Handicap System history of 10,000 rounds recomputed from scratch, as the index
// dialog and the command-line tool do on every call (budget: 10 ms).
#include "BenchData.h"
#include "core/whs/WhsHistory.h"

#include <benchmark/benchmark.h>

namespace {

// The big document with every course rated: a rating and slope for the two halves from each
// tee, nine-hole ratings, and stroke indexes, so that every complete round counts and its holes
// are capped by stroke index.
const ll::CGolfDoc& RatedDocument() {
    static const ll::CGolfDoc doc = [] {
        ll::CGolfDoc d = ll::bench::MakeBigDocument(10000);
        for (ll::CCourse& c : d.courses) {
            for (std::size_t t = 0; t < c.tees.size(); ++t) {
                for (const auto& g : c.greens) {
                    const int r = 700 + static_cast<int>(t) * 7;
                    const int s = 120 + static_cast<int>(t) * 3;
                    c.rates.push_back(
                        {g.name, c.halves[0].name, c.halves[1].name, c.tees[t].name, r});
                    c.slopes.push_back(
                        {g.name, c.halves[0].name, c.halves[1].name, c.tees[t].name, s});
                    for (const auto& h : c.halves)
                        c.nineRates.push_back({g.name, h.name, c.tees[t].name, r / 2, s});
                }
            }
            for (std::size_t h = 0; h < c.halves.size(); ++h)
                for (int i = 0; i < 9; ++i)
                    c.halves[h].strokeIndex[static_cast<std::size_t>(i)] =
                        static_cast<std::int8_t>(2 * ((i * 4) % 9) + 1 + static_cast<int>(h % 2));
        }
        return d;
    }();
    return doc;
}

void BM_WhsHistory10000(benchmark::State& state) {
    const ll::CGolfDoc& doc = RatedDocument();
    int scores = 0;
    for (auto _ : state) {
        ll::CWhsHistory h = ll::ComputeWhsHistory(doc.rounds, doc.courses);
        scores = h.scores;
        benchmark::DoNotOptimize(h.rounds.data());
    }
    state.counters["rounds"] = static_cast<double>(doc.rounds.size());
    state.counters["scores"] = scores;
}
BENCHMARK(BM_WhsHistory10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
