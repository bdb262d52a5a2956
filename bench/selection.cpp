// The selection dialog's OK step on 100,000 rounds: a text search with every folding option
// (the worst case: every text field of every round folded and searched), and a companion
// search for comparison.
#include "BenchData.h"

#include "core/datafile/DataFile.h"
#include "core/roundlist/RoundList.h"
#include "core/selection/Selection.h"
#include "core/text/Cp932.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace ll;

namespace {

CGolfDoc& Doc() {
    static CGolfDoc doc = [] {
        CGolfDoc d = bench::MakeBigDocument(100000);
        // A few hole comments per round, as a diligent player writes them.
        int i = 0;
        for (CScore& r : d.rounds) {
            r.halves[0].comments[2] = text::Sjis("ＯＢ　右の林");
            r.halves[1].comments[7] = text::Sjis("3ﾊﾟｯﾄ");
            if (++i % 1000 == 0) r.diary = r.diary + text::Sjis("ばーでぃー　チャンスを決めた");
        }
        // Stored and read back: the rounds lie in memory as an opened file's do.
        CGolfDoc opened;
        if (!LoadDocument(opened, StoreDocument(d), false).ok()) std::abort();
        return opened;
    }();
    return doc;
}

void BM_SelectByTextAllFolds(benchmark::State& state) {
    CGolfDoc& doc = Doc();
    CRoundList list;
    list.Fill(doc, 0);
    CSelectCondition c;
    c.type = ESelectType::Text;
    c.text = text::Sjis("ﾊﾞｰﾃﾞｨｰ ﾁｬﾝｽ");
    c.textFold = {true, true, true, true};
    int count = 0;
    for (auto _ : state) {
        count = ApplySelection(doc, list, c, ESelectMethod::All);
        benchmark::DoNotOptimize(count);
    }
    state.counters["found"] = count;
}
BENCHMARK(BM_SelectByTextAllFolds)->Unit(benchmark::kMillisecond);

void BM_SelectByTextNoFold(benchmark::State& state) {
    CGolfDoc& doc = Doc();
    CRoundList list;
    list.Fill(doc, 0);
    CSelectCondition c;
    c.type = ESelectType::Text;
    c.text = text::Sjis("ばーでぃー");
    for (auto _ : state)
        benchmark::DoNotOptimize(ApplySelection(doc, list, c, ESelectMethod::All));
}
BENCHMARK(BM_SelectByTextNoFold)->Unit(benchmark::kMillisecond);

void BM_SelectByCompanion(benchmark::State& state) {
    CGolfDoc& doc = Doc();
    CRoundList list;
    list.Fill(doc, 0);
    CSelectCondition c;
    c.type = ESelectType::Member;
    c.group = text::Sjis("友人");
    c.name = text::Sjis("田中");
    c.otherGroups = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(ApplySelection(doc, list, c, ESelectMethod::All));
}
BENCHMARK(BM_SelectByCompanion)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
