// The course dictionary editor's long operations over a large file: renaming a course used by
// half of 100,000 rounds (with the round list's selection), and rebuilding the dictionary from
// every round.
#include "BenchData.h"

#include "core/dictionaries/CourseDictionary.h"
#include "core/roundlist/RoundList.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ll;

struct CRenameSetup {
    CGolfDoc doc;
    CRoundList list;
    int course = -1;
    // Every even-indexed round gets the same name, so 100,000 rounds give 50,000 users. The
    // dictionary is rebuilt before FindCourse so the name has an entry. The list is filled
    // afterwards.
    CRenameSetup() : doc(bench::MakeBigDocument(100000)) {
        const std::string name = text::Sjis("ひとつのカントリークラブ");
        for (std::size_t i = 0; i < doc.rounds.size(); i += 2)
            doc.rounds[i].course = name;
        RebuildCourseDictionary(doc);
        course = FindCourse(doc.courses, name);
        list.Fill(doc, 0);
    }
};

void BM_RenameCourseUsedByHalfOfTheRounds(benchmark::State& state) {
    CRenameSetup s;
    const std::string names[] = {text::Sjis("新しい名前のカントリークラブ"),
                                 text::Sjis("ひとつのカントリークラブ")};
    int k = 0;
    for (auto _ : state) {
        // The new name alternates each iteration, so every rename moves the same 50,000 rounds
        // back and forth.
        CRenameCourseEntry op{{ECourseList::Course}, s.course, names[k]};
        auto r = op.Apply(s.doc, s.list);
        // Any other count stops the benchmark with an error.
        if (r.rounds != 50000) state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(r);
        k = 1 - k;
    }
}
BENCHMARK(BM_RenameCourseUsedByHalfOfTheRounds)->Unit(benchmark::kMillisecond);

void BM_RebuildCourseDictionaryFromRounds(benchmark::State& state) {
    CGolfDoc doc = bench::MakeBigDocument(100000);
    for (auto _ : state) {
        // Rebuilds the same document repeatedly. The counter reports the course count after the
        // last rebuild.
        RebuildCourseDictionary(doc);
        benchmark::DoNotOptimize(doc.courses.data());
    }
    state.counters["courses"] = static_cast<double>(doc.courses.size());
}
BENCHMARK(BM_RebuildCourseDictionaryFromRounds)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
