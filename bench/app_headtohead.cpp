// The head-to-head dialog (offscreen) over a long list of checked rounds with many companions:
// building and showing it, and switching the selected line of its list page.
#include "BenchData.h"

#include "app/headtohead/Match.h"
#include "app/headtohead/MatchMemberPage.h"
#include "app/headtohead/MatchTable.h"
#include "app/shell/LinksLedgerApp.h"
#include "core/text/Cp932.h"

#include <QApplication>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <memory>

using namespace ll;
using namespace ll::app;

namespace {

// rounds rounds whose companions are drawn from `companions` names in ten groups, some of them
// in other groups, with handicaps and points on part of the records.
CGolfDoc MatchDocument(int rounds, int companions) {
    CGolfDoc doc = bench::MakeBigDocument(rounds);
    std::mt19937 rng(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (CScore& r : doc.rounds) {
        for (int k = 0; k < 4; ++k) {
            if (k == 3 && pick(0, 3) != 0) break;
            const int who = pick(0, companions - 1);
            CScoreMatch m = k < 3 ? r.matches[k] : CScoreMatch();
            m.group = text::Sjis("グループ") + std::to_string(who % 10);
            m.name = text::Sjis("対戦者") + std::to_string(who);
            m.total = static_cast<std::int16_t>(pick(70, 110));
            m.handicap = pick(0, 2) == 0 ? pick(0, 20) : kNoHandicap;
            m.points = pick(0, 3) == 0 ? pick(-500, 500) : kNoAmount;
            if (k < 3)
                r.matches[k] = m;
            else
                r.matches.push_back(m);
        }
    }
    doc.members.clear();
    RebuildCompanions(doc.members, doc.rounds);
    return doc;
}

struct CBenchApp {
    CBenchApp(int rounds, int companions) {
        CAppEnvironment env;
        env.localAppData = QStringLiteral("/nonexistent");
        env.documents = QStringLiteral("/nonexistent");
        env.today = [] { return CDate{2024, 6, 1}; };
        app = std::make_unique<CLinksLedgerApp>(env);
        app->Doc() = MatchDocument(rounds, companions);
        app->List().Fill(app->Doc(), 0);
    }
    std::unique_ptr<CLinksLedgerApp> app;
};

// From the command to the painted dialog: the rounds, both pages, the first opponent's rows.
void BM_HeadToHeadShown(benchmark::State& state) {
    CBenchApp b(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        CMatch dlg(*b.app, nullptr);
        dlg.show();
        dlg.repaint();
        state.PauseTiming();
        dlg.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HeadToHeadShown)->Args({10000, 200})->Unit(benchmark::kMillisecond)->UseRealTime();

// Moving the list page's selection one line down (and back up at the end): the detail page is
// rebuilt for the new opponent and the list repainted.
void BM_HeadToHeadSwitchCompanion(benchmark::State& state) {
    CBenchApp b(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    CMatch dlg(*b.app, nullptr);
    dlg.show();
    QTableView* list = dlg.MemberPage()->Table();
    const int rows = list->model()->rowCount();
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % rows;
        list->selectRow(row);
        dlg.repaint();
    }
}
BENCHMARK(BM_HeadToHeadSwitchCompanion)
    ->Args({10000, 200})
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
