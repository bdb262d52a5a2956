// The World Handicap System history of 10,000 rounds recomputed from scratch, as the index
// dialog and the command-line tool do on every call (budget: 10 ms).
#include "BenchData.h"
#include "core/whs/WhsHistory.h"

#include <benchmark/benchmark.h>

namespace {

const ll::CGolfDoc& RatedDocument() {
    static const ll::CGolfDoc doc = ll::bench::MakeRatedDocument(10000);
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
