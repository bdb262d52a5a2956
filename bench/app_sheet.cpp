// The score sheet (offscreen): opened for a new round and for a correction on a large document
// until shown, and one typed score with everything it recomputes and repaints.
#include "BenchData.h"

#include "app/entry/EntryCommands.h"
#include "app/entry/Sheet.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace ll;
using namespace ll::app;

namespace {

struct CBenchApp {
    QTemporaryDir dir;
    CAppEnvironment env;
    std::unique_ptr<CLinksLedgerApp> app;
    CBenchApp(int rounds, int courses) {
        env.localAppData = dir.filePath("AppData");
        env.documents = dir.filePath("Documents");
        env.desktop = dir.path();
        env.programPath = dir.filePath("linksledger");
        env.today = [] { return CDate{2024, 6, 1}; };
        app = std::make_unique<CLinksLedgerApp>(env);
        app->InitInstance({});
        app->Doc() = bench::MakeBigDocument(rounds, courses);
        for (const CScore& r : app->Doc().rounds)
            app->Doc().AddRoundToDictionaries(r);
    }
};

void Show(CSheet& sheet) {
    sheet.show();
    QCoreApplication::processEvents();
}

void BM_OpenSheetNew(benchmark::State& state) {
    CBenchApp b(10000, 300);
    for (auto _ : state) {
        CSheet sheet(*b.app, NewRoundForSheet(*b.app), false, b.app->MainFrame());
        Show(sheet);
    }
}
BENCHMARK(BM_OpenSheetNew)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenSheetCorrect(benchmark::State& state) {
    CBenchApp b(10000, 300);
    b.app->Settings().setting.sheetMode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CSheet sheet(*b.app, b.app->Doc().rounds[5000], true, b.app->MainFrame());
        Show(sheet);
    }
}
BENCHMARK(BM_OpenSheetCorrect)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One key typed into a score field: the value, the half and round totals, rates, the JGA and
// FGOLF pages, the twin page and the colours, then the repaint.
void BM_TypeOneScore(benchmark::State& state) {
    CBenchApp b(10000, 300);
    CSheet sheet(*b.app, b.app->Doc().rounds[5000], true, b.app->MainFrame());
    Show(sheet);
    auto* side = sheet.findChild<QWidget*>("roundSide0");
    auto* edit = side->findChild<QLineEdit*>("strokes0_4");
    edit->setFocus();
    int k = 0;
    for (auto _ : state) {
        edit->selectAll();
        const QChar c(QLatin1Char(static_cast<char>('3' + (k++ % 5))));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_3 + (c.unicode() - '3'), Qt::NoModifier, c);
        QCoreApplication::sendEvent(edit, &press);
        QCoreApplication::processEvents();
        edit->setFocus();
    }
}
BENCHMARK(BM_TypeOneScore)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
