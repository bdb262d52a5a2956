// The settings file at start-up and exit: reading a usual file and writing the record back, and
// writing into a file whose [Header] holds n order entries of earlier runs (every one removed by
// the save), which should grow linearly with n.
#include "core/settings/Settings.h"

#include <benchmark/benchmark.h>
#include <cstdio>

using namespace ll;

namespace {

std::string UsualFile() {
    CIniFile ini;
    CSettings s;
    s.recentFiles[0] = "/home/u/Score.lld";
    s.recentFiles[1] = "/home/u/Old.lld";
    s.Save(ini);
    return ini.Serialize();
}

std::string ManyHeaderKeys(int n) {
    std::string text = "[Header]\nHeaderList=" + std::to_string(n) + "\n";
    char line[64];
    for (int i = 0; i < n; ++i) {
        std::snprintf(line, sizeof line, "HeaderList%02d=ColumnDate\n", i);
        text += line;
    }
    return text;
}

void BM_SettingsLoadAndSave(benchmark::State& state) {
    const std::string text = UsualFile();
    for (auto _ : state) {
        CIniFile ini = CIniFile::Parse(text);
        CSettings s;
        s.Load(ini);
        s.Save(ini);
        benchmark::DoNotOptimize(ini.Serialize());
    }
}
BENCHMARK(BM_SettingsLoadAndSave);

void BM_SettingsSaveOverHeaderKeys(benchmark::State& state) {
    const std::string text = ManyHeaderKeys(static_cast<int>(state.range(0)));
    const CSettings s;
    for (auto _ : state) {
        state.PauseTiming();
        CIniFile ini = CIniFile::Parse(text);
        state.ResumeTiming();
        s.Save(ini);
        benchmark::DoNotOptimize(ini);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SettingsSaveOverHeaderKeys)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

} // namespace

BENCHMARK_MAIN();
