// The undo history over a large file: undoing and redoing a rename that changed half of
// 100,000 rounds, deleting 1,000 of them and undoing it, and the memory a history of 100 such
// renames holds.
#include "BenchData.h"

#include "core/dictionaries/CourseDictionary.h"
#include "core/history/DocEdit.h"
#include "core/roundlist/ColumnTable.h"
#include "core/roundlist/RoundList.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

namespace {

using namespace ll;

struct CSetup {
    CGolfDoc doc;
    CRoundList list;
    int course = -1;
    CSetup() : doc(bench::MakeBigDocument(100000)) {
        const std::string name = text::Sjis("ひとつのカントリークラブ");
        for (std::size_t i = 0; i < doc.rounds.size(); i += 2)
            doc.rounds[i].course = name;
        RebuildCourseDictionary(doc);
        course = FindCourse(doc.courses, name);
        list.Fill(doc, 0);
        list.SortByKind(doc, kColDate, false, 1);
    }
    CDocTarget Target() { return {doc, list}; }
    // The course page's rename as the editor records it.
    CUndoStep Rename(const std::string& to) {
        CDocEdit edit(Target(), "コースの修正");
        edit.KeepCourses();
        edit.WatchRoundTexts(doc.courses[static_cast<std::size_t>(course)].name,
                             RoundTextBit(ERoundText::Course));
        const auto r = CRenameCourseEntry{{ECourseList::Course}, course, to}.Apply(doc, list);
        course = r.index;
        return edit.Finish();
    }
};

const std::string& NewName() {
    static const std::string n = text::Sjis("新しい名前のカントリークラブ");
    return n;
}

void BM_RenameRecordedAsAStep(benchmark::State& state) {
    CSetup s;
    const std::string old = s.doc.courses[static_cast<std::size_t>(s.course)].name;
    int k = 0;
    for (auto _ : state) {
        CUndoStep step = s.Rename(k ? old : NewName());
        benchmark::DoNotOptimize(step);
        k = 1 - k;
    }
}
BENCHMARK(BM_RenameRecordedAsAStep)->Unit(benchmark::kMillisecond);

void UndoRedoRename(benchmark::State& state, bool timeUndo) {
    CSetup s;
    CUndoStep step = s.Rename(NewName());
    CDocTarget t = s.Target();
    for (auto _ : state) {
        if (!timeUndo) state.PauseTiming();
        step.Undo(t);
        if (!timeUndo) state.ResumeTiming();
        if (timeUndo) state.PauseTiming();
        step.Redo(t);
        if (timeUndo) state.ResumeTiming();
    }
    if (s.doc.rounds[0].course != NewName() && s.doc.rounds[1].course != NewName())
        state.SkipWithError("rename not redone");
}

void BM_UndoRenameOfHalfTheRounds(benchmark::State& state) {
    UndoRedoRename(state, true);
}
BENCHMARK(BM_UndoRenameOfHalfTheRounds)->Unit(benchmark::kMillisecond);

void BM_RedoRenameOfHalfTheRounds(benchmark::State& state) {
    UndoRedoRename(state, false);
}
BENCHMARK(BM_RedoRenameOfHalfTheRounds)->Unit(benchmark::kMillisecond);

// Deleting 1,000 rounds spread over the file (as selected lines) and undoing the deletion.
void BM_DeleteThousandRoundsAndUndo(benchmark::State& state) {
    CSetup s;
    std::vector<int> rounds;
    for (int i = 0; i < 1000; ++i)
        rounds.push_back(i * 97 + 13);
    CDocTarget t = s.Target();
    for (auto _ : state) {
        CDocEdit edit(t, "ラウンドの削除");
        if (edit.RemoveRounds(rounds) != 1000) state.SkipWithError("wrong count");
        CUndoStep step = edit.Finish();
        step.Undo(t);
        state.PauseTiming();
        step = CUndoStep(); // the taken rounds are back in the document; nothing left to free
        state.ResumeTiming();
    }
    if (s.doc.rounds.size() != 100000) state.SkipWithError("rounds not restored");
}
BENCHMARK(BM_DeleteThousandRoundsAndUndo)->Unit(benchmark::kMillisecond);

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// A history of 100 renames, each over 50,000 of the 100,000 rounds: the bytes the history
// counts for itself, and how much the process grew while it was built.
void BM_HistoryOfHundredRenames(benchmark::State& state) {
    CSetup s;
    const std::string old = s.doc.courses[static_cast<std::size_t>(s.course)].name;
    for (auto _ : state) {
        CUndoHistory history;
        history.SetLimits({1000, std::size_t{1} << 40});
        const std::size_t before = ResidentBytes();
        for (int i = 0; i < 100; ++i)
            history.Push(s.Rename(i % 2 ? old : NewName()));
        const std::size_t after = ResidentBytes();
        state.counters["steps"] = static_cast<double>(history.Count());
        state.counters["historyMB"] = static_cast<double>(history.Bytes()) / (1 << 20);
        state.counters["residentGrowthMB"] =
            static_cast<double>(after > before ? after - before : 0) / (1 << 20);
    }
}
BENCHMARK(BM_HistoryOfHundredRenames)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
