// The analysis dialog (offscreen) over 10,000 checked rounds on 50 courses: opening it to a
// painted first page, each page of the 22 items on both tabs built and painted at 1280 × 800,
// and the score trend of all 10,000 rounds (30 years) at 1920 × 1080.
#include "BenchData.h"

#include "app/analysis/AnalysisPages.h"
#include "app/analysis/Analyze.h"
#include "app/analysis/GraphPainter.h"
#include "app/shell/LinksLedgerApp.h"
#include "core/analysis/AnalysisItems.h"
#include "core/datafile/DataFile.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace ll;
using namespace ll::app;

namespace {

constexpr int kRounds = 10000;
constexpr int kCourses = 50;

// One program with the large document loaded, shared by every benchmark of the run (made in
// main, after the QApplication, and ended before it).
CLinksLedgerApp* g_app = nullptr;

CLinksLedgerApp& BenchApp() {
    return *g_app;
}

void BM_AnalysisOpenToFirstPage(benchmark::State& state) {
    CLinksLedgerApp& app = BenchApp();
    QImage canvas(1280, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        CAnalyze dlg(app);
        dlg.resize(1280, 800);
        dlg.render(&canvas);
        benchmark::DoNotOptimize(canvas.bits());
    }
}
BENCHMARK(BM_AnalysisOpenToFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// A page change: the page of (tab, item) created from the analysis set and painted.
void BM_AnalysisPage(benchmark::State& state) {
    CLinksLedgerApp& app = BenchApp();
    CAnalyze dlg(app);
    CAnalysisInput input = dlg.Input();
    const auto kind = static_cast<EPageKind>(state.range(0));
    const int item = static_cast<int>(state.range(1));
    QImage canvas(1280, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        std::unique_ptr<CAnalysisPage> page = CreateAnalysisPage(kind, item, input);
        page->resize(1280, 800);
        page->render(&canvas);
        benchmark::DoNotOptimize(canvas.bits());
    }
    state.SetLabel(kind == EPageKind::Graph ? "graph" : "data");
}
BENCHMARK(BM_AnalysisPage)
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(0, kAnalysisItems - 1, 1)})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The painting alone of a graph computed beforehand (the share of the page change spent in
// QPainter).
void BM_AnalysisGraphPaint(benchmark::State& state) {
    CAnalyze dlg(BenchApp());
    const CGraphData d =
        MakeAnalysisGraph(static_cast<int>(state.range(0)), dlg.Input(), 1280, 800);
    QImage canvas(1280, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&canvas);
        PaintGraph(p, d);
    }
}
BENCHMARK(BM_AnalysisGraphPaint)->DenseRange(0, kAnalysisItems - 1)->Unit(benchmark::kMillisecond);

// "スコアの推移" of 10,000 rounds over 30 years on a full-HD page: the drawing computed (thinned
// to the page's pixels, with a mark for every round) and painted, as a resize or a change of
// period does it; and the painting alone.
void BM_TrendGraphFullHd(benchmark::State& state) {
    CAnalyze dlg(BenchApp());
    CAnalysisInput input = dlg.Input();
    input.metrics = MeasuredGraphMetrics();
    const bool paintOnly = state.range(0) != 0;
    const CGraphData once = MakeAnalysisGraph(1, input, 1920, 1080);
    QImage canvas(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        if (paintOnly) {
            QPainter p(&canvas);
            PaintGraph(p, once);
        } else {
            const CGraphData d = MakeAnalysisGraph(1, input, 1920, 1080);
            QPainter p(&canvas);
            PaintGraph(p, d);
        }
        benchmark::DoNotOptimize(canvas.bits());
    }
    state.SetLabel(paintOnly ? "paint" : "compute+paint");
    state.counters["rounds"] = static_cast<double>(input.rounds.size());
    state.counters["dots"] = static_cast<double>(once.dots.size());
    state.counters["lineVertices"] = static_cast<double>(once.averageLine.size());
}
BENCHMARK(BM_TrendGraphFullHd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QTemporaryDir dir;
    CAppEnvironment env;
    env.localAppData = dir.filePath("AppData");
    env.documents = dir.filePath("Documents");
    env.desktop = dir.path();
    env.programPath = dir.filePath("linksledger");
    env.today = [] { return CDate{2019, 6, 1}; };
    const QString file = dir.filePath("big.lld");
    SaveDocumentFile(bench::MakeBigDocument(kRounds, kCourses), file.toStdString());
    auto app = std::make_unique<CLinksLedgerApp>(env);
    if (!app->InitInstance({file})) return 1;
    g_app = app.get();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_app = nullptr;
    app.reset();
    return 0;
}
