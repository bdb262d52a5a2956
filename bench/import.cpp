// Import of a 20,000-record SBW95 file: reading and converting the records, and the whole
// command (read, convert, replace the document's rounds and dictionaries).
#include "../tests/support/ImportWriters.h"
#include "core/import/SBW.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using namespace ll;

// 20,000 rounds over 150 courses and 60 companions, mostly in date order (every seventh one
// entered a year late), with the half names and tee markers such files carry.
const std::string& Sbw95File() {
    // Built once on first use and shared by both benchmarks.
    static const std::string bytes = [] {
        const char* halves[][3] = {{"OUT", "IN", ""},
                                   {"OUT(BT)", "IN(BT)", ""},
                                   {"東ｺｰｽ", "西ｺｰｽ", "南ｺｰｽ"},
                                   {"INﾊﾞｯｸ", "OUT", ""},
                                   {"ＯＵＴ(ﾌﾛﾝﾄ", "ＩＮ(ﾌﾛﾝﾄ", ""}};
        std::string out;
        out.reserve(20000 * 573);
        for (int i = 0; i < 20000; ++i) {
            test::CSbwSpec s;
            // Three records share each day number, with 372 days to a year. For example, i=1200
            // gives day 400, so 1991, month 1, day 29. Records where i%7 is 0 get one year less,
            // so they fall out of order.
            int day = i / 3;
            s.year = 1990 + day / 372 - (i % 7 == 0 ? 1 : 0);
            s.month = day / 31 % 12 + 1;
            s.day = day % 31 + 1;
            s.weather = i % 8;
            s.wind = i % 5;
            s.grass = i % 5;
            s.comment = i % 4 == 0 ? text::Sjis("風が強かった") : "_";
            s.course = text::Sjis("ゴルフ倶楽部") + std::to_string(i % 150);
            for (int k = 0; k < 3; ++k)
                s.halfNames[k] = text::Sjis(halves[i % 5][k]);
            // For the set with three halves, the third half's strokes are copied from the first.
            if (i % 5 == 2) s.strokes[2] = s.strokes[0];
            for (int k = 0; k < 3; ++k) {
                // Companion k of record i is (i+17k)%60. The totals run 80..109.
                s.companions[k] = text::Sjis("同伴者") + std::to_string((i + 17 * k) % 60);
                s.totals[k] = 80 + (i + k) % 30;
            }
            out += test::SbwRecord(s);
        }
        return out;
    }();
    return bytes;
}

void BM_ReadSbw95(benchmark::State& state) {
    const std::string& bytes = Sbw95File();
    for (auto _ : state) {
        // Converts the in-memory bytes directly, so no file reading is timed.
        CImportResult r = ImportSbw95(bytes, 0);
        benchmark::DoNotOptimize(r.rounds.data());
    }
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_ReadSbw95)->Unit(benchmark::kMillisecond);

void BM_ImportSbw95Command(benchmark::State& state) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "ll_bench_import.sb4").string();
    // The file is written once before the loop. Each iteration reads it and applies the result to
    // the same document.
    std::ofstream(path, std::ios::binary) << Sbw95File();
    CGolfDoc doc;
    for (auto _ : state) {
        bool ok = ApplyImport(doc, ImportSbw95File(path, doc.fgolf.sex));
        benchmark::DoNotOptimize(ok);
    }
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * 20000);
    // Reports the course count left in the document after the last import.
    state.counters["courses"] = static_cast<double>(doc.courses.size());
}
BENCHMARK(BM_ImportSbw95Command)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
