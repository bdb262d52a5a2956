// The two text reports over a large logbook: accumulation and text together.
#include "core/reports/ResultSheet.h"
#include "core/reports/RoundSheet.h"
#include "core/text/Cp932.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ll;

// n rounds over ten years at twenty courses, every hole entered, three companions each.
CGolfDoc Logbook(int n) {
    CGolfDoc doc;
    // Both half names are built once and reused, so every round gets an OUT half followed by an IN
    // half, in that order.
    const std::string half[2] = {text::Sjis("ＯＵＴ"), text::Sjis("ＩＮ")};
    for (int c = 0; c < 20; ++c) {
        CCourse course;
        course.name = text::Sjis("コース") + std::to_string(c);
        doc.courses.push_back(course);
    }
    for (int i = 0; i < n; ++i) {
        CScore r;
        // The three moduli cycle separately, so many rounds fall on the same date. For example, i
        // = 13 gives year 2018, month 2, day 14. The day never exceeds 28, so every month and day
        // pair is a valid date.
        r.date = MakeDateKey(2015 + i % 10, 1 + i % 12, 1 + i % 28);
        // Round i goes to course i mod 20, reusing the name already stored in doc.courses.
        r.course = doc.courses[i % 20].name;
        r.playFee = 10000 + i;
        for (int h = 0; h < 2; ++h) {
            CScoreHalf s;
            s.name = half[h];
            for (int k = 0; k < 9; ++k) {
                // Holes k = 0, 3 and 6 are par 3 and the rest are par 4, so each half's par totals
                // 33.
                s.par[k] = static_cast<std::int8_t>(k % 3 == 0 ? 3 : 4);
                // Strokes run from par to par + 2, following (i + k) mod 3.
                s.strokes[0][k] = static_cast<std::int8_t>(s.par[k] + (i + k) % 3);
                s.putts[0][k] = static_cast<std::int8_t>(1 + (i + k) % 2);
                s.fairway[k] = static_cast<std::int8_t>((i + k) % 4);
                s.bunker[k] = static_cast<std::int8_t>((i + k) % 5 == 0);
                s.ob[0][k] = 0;
                s.penalties[0][k] = 0;
            }
            // The hole arrays are complete at this point, so the half's totals are refreshed only
            // for player 0, the one player whose holes were filled.
            s.UpdateParTotal();
            s.UpdateStrokesTotal(0);
            s.UpdatePuttsTotal(0);
            r.halves.push_back(s);
        }
        // Runs only once both halves are in r.halves.
        r.RecomputeTotals();
        for (int m = 0; m < 3; ++m) {
            r.matches[m].group = text::Sjis("友人");
            r.matches[m].name = std::to_string(m);
            // Companion totals cycle through 80 to 99.
            r.matches[m].total = static_cast<std::int16_t>(80 + (i + m) % 20);
        }
        doc.InsertRoundByDate(r);
    }
    return doc;
}

void BM_ResultSheet(benchmark::State& state) {
    // The logbook and list are built outside the timed loop, so only Compute and Text are
    // measured.
    CGolfDoc doc = Logbook(static_cast<int>(state.range(0)));
    CRoundList list;
    list.Fill(doc, 0);
    CResultSheetChoice choice = CResultSheetChoice::Opening({2024, 6, 15}, 0);
    for (auto _ : state) {
        std::string text = CResultSheet::Compute(doc, list, choice).Text();
        benchmark::DoNotOptimize(text);
    }
    // Items are counted per round, so the reported rate is rounds per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResultSheet)->Arg(1000)->Arg(10000);

void BM_RoundSheet(benchmark::State& state) {
    CGolfDoc doc = Logbook(static_cast<int>(state.range(0)));
    CRoundList list;
    list.Fill(doc, 0);
    // Picks the fourth course that Logbook created.
    CRoundSheetChoice choice = CRoundSheetChoice::ForCourse(doc.courses, doc.courses[3].name);
    // The two names match the half names Logbook gives every round.
    choice.halves = {text::Sjis("ＯＵＴ"), text::Sjis("ＩＮ"), ""};
    for (int m = 0; m < 3; ++m) {
        // The same group and names "0", "1" and "2" that Logbook writes into each round's three
        // matches.
        choice.groups[m] = text::Sjis("友人");
        choice.names[m] = std::to_string(m);
    }
    for (auto _ : state) {
        std::string text = CRoundSheet::Compute(doc, list, choice).Text();
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoundSheet)->Arg(1000)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
