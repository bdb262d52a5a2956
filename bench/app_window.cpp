// The desktop program (offscreen): start-up to a shown list, and a header click that sorts a
// very long list and repaints it.
#include "BenchData.h"

#include "app/shell/GolfView.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "core/datafile/DataFile.h"
#include "core/roundlist/ColumnTable.h"

#include <QApplication>
#include <QHeaderView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace ll;
using namespace ll::app;

namespace {

// The constructor writes the big document into a temporary directory. The directory and file are
// removed when the QTemporaryDir is destroyed.
struct CBenchFolders {
    QTemporaryDir dir;
    CAppEnvironment env;
    QString dataFile;
    explicit CBenchFolders(int rounds) {
        env.localAppData = dir.filePath("AppData");
        env.documents = dir.filePath("Documents");
        env.desktop = dir.path();
        env.programPath = dir.filePath("linksledger");
        env.today = [] { return CDate{2024, 6, 1}; };
        dataFile = dir.filePath("big.lld");
        SaveDocumentFile(bench::MakeBigDocument(rounds), dataFile.toStdString());
    }
};

// Paints what the list shows now.
void PaintList(CLinksLedgerApp& app) {
    // Pending events are handled first, so queued model and layout updates are in place before the
    // synchronous repaint.
    QCoreApplication::processEvents();
    app.MainFrame()->View()->viewport()->repaint();
}

// Each iteration creates a whole program and loads the file. Only the teardown is paused.
void BM_StartUpToShownList(benchmark::State& state) {
    CBenchFolders folders(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto app = std::make_unique<CLinksLedgerApp>(folders.env);
        if (!app->InitInstance({folders.dataFile})) state.SkipWithError("start-up failed");
        PaintList(*app);
        state.PauseTiming();
        app.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToShownList)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A click on the header of a column kind (arg 1), twice per round so both directions count.
void BM_HeaderClickSort(benchmark::State& state) {
    CBenchFolders folders(static_cast<int>(state.range(0)));
    CLinksLedgerApp app(folders.env);
    app.InitInstance({folders.dataFile});
    const int kind = static_cast<int>(state.range(1));
    auto& order = app.Settings().header.order;
    // A column kind that is not shown yet is added at the end of the column order, so the header
    // has a section for it.
    if (std::find(order.begin(), order.end(), kind) == order.end()) {
        std::vector<int> wider = order;
        wider.push_back(kind);
        app.MainFrame()->View()->SetColumnOrder(wider);
    }
    // The position is looked up after the possible widening, through the reference to the
    // settings' order.
    const int pos = static_cast<int>(std::find(order.begin(), order.end(), kind) - order.begin());
    QHeaderView* header = app.MainFrame()->View()->horizontalHeader();
    PaintList(app);
    for (auto _ : state) {
        // Emits the header's click signal directly instead of sending mouse events, so no
        // hit-testing is included.
        emit header->sectionClicked(pos);
        PaintList(app);
    }
    // Counts every round once per iteration, so the reported rate reads as rounds sorted per
    // second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Runs 100,000 rounds against each of nine column kinds.
BENCHMARK(BM_HeaderClickSort)
    ->ArgsProduct({{100000},
                   {kColNo, kColDate, kColCourse, kColTotalScore, kColTotalPutt, kColParKeep,
                    kColRecovery, kColMember1Name, kColDiary}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
