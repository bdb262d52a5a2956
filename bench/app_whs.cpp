// The handicap index window over 10,000 rated rounds (offscreen): built, its history computed
// and shown with the table painted, as the menu command does (budget: 100 ms).
#include "BenchData.h"

#include "app/handicap/WhsIndex.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "core/datafile/DataFile.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <memory>

using namespace ll;
using namespace ll::app;

namespace {

// Writes a rated document with range(0) rounds to a temporary file and starts the program on it
// before the loop. Only building, showing and painting the dialog is timed.
void BM_WhsIndexDialogShown(benchmark::State& state) {
    QTemporaryDir dir;
    CAppEnvironment env;
    env.localAppData = dir.filePath("AppData");
    env.documents = dir.filePath("Documents");
    env.desktop = dir.path();
    env.programPath = dir.filePath("linksledger");
    env.today = [] { return CDate{2024, 6, 1}; };
    const QString dataFile = dir.filePath("rated.lld");
    SaveDocumentFile(bench::MakeRatedDocument(static_cast<int>(state.range(0))),
                     dataFile.toStdString());
    CLinksLedgerApp app(env);
    // If start-up fails, the benchmark is reported as an error and its loop runs no iterations.
    if (!app.InitInstance({dataFile})) state.SkipWithError("start-up failed");
    QCoreApplication::processEvents();
    int scores = 0;
    for (auto _ : state) {
        auto dlg = std::make_unique<CWhsIndexDlg>(app, app.MainFrame());
        dlg->show();
        QCoreApplication::processEvents();
        // Repaints the table's viewport synchronously, so painting is inside the timing.
        dlg->findChild<QTreeView*>("rounds")->viewport()->repaint();
        scores = dlg->History().scores;
        // Destroying the dialog and flushing its pending events is excluded from the time.
        state.PauseTiming();
        dlg.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // Reports the score count of the last iteration's history.
    state.counters["scores"] = scores;
}
BENCHMARK(BM_WhsIndexDialogShown)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // Forces the offscreen platform only when the environment does not already choose one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
