// Load and store of a data file of 100,000 rounds. With --write=PATH the file is written out
// first (to measure the command-line tool's memory on it).
#include "core/datafile/DataFile.h"
#include "BenchData.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace {

// The stored bytes of a 100,000-round document, built once on first use. The first benchmark to
// call this pays for building them outside its loop.
const std::string& BigFile() {
    static const std::string bytes = ll::StoreDocument(ll::bench::MakeBigDocument(100000));
    return bytes;
}

void BM_Store(benchmark::State& state) {
    // The document is loaded back from the stored bytes, so Store writes a document that has
    // passed through a load.
    static const ll::CGolfDoc doc = [] {
        ll::CGolfDoc d;
        ll::LoadDocument(d, BigFile(), false);
        return d;
    }();
    for (auto _ : state)
        benchmark::DoNotOptimize(ll::StoreDocument(doc));
    // Throughput is counted in stored-file bytes, so it is comparable with the two load
    // benchmarks.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(BigFile().size()));
}
BENCHMARK(BM_Store)->Unit(benchmark::kMillisecond);

void BM_LoadFromBytes(benchmark::State& state) {
    for (auto _ : state) {
        ll::CGolfDoc doc;
        if (!ll::LoadDocument(doc, BigFile(), false).ok()) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(doc.rounds.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(BigFile().size()));
}
BENCHMARK(BM_LoadFromBytes)->Unit(benchmark::kMillisecond);

void BM_LoadFromFile(benchmark::State& state) {
    // mkstemp replaces the six X's in the array with a unique name and opens the file. It is
    // written once before the loop and unlinked after it.
    char path[] = "/tmp/llbenchXXXXXX";
    int fd = mkstemp(path);
    if (fd < 0 || write(fd, BigFile().data(), BigFile().size()) < 0) {
        state.SkipWithError("cannot write the file");
        return;
    }
    close(fd);
    for (auto _ : state) {
        ll::CGolfDoc doc;
        if (!ll::LoadDocumentFile(doc, path, false).ok()) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(doc.rounds.data());
    }
    unlink(path);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(BigFile().size()));
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // The option prefix is 8 characters, so argv[i]+8 is the path. Writing the file ends the
        // program before any benchmark runs, with exit code 1 if the file cannot be opened.
        if (std::strncmp(argv[i], "--write=", 8) == 0) {
            std::FILE* f = std::fopen(argv[i] + 8, "wb");
            if (!f) return 1;
            std::fwrite(BigFile().data(), 1, BigFile().size(), f);
            std::fclose(f);
            std::cout << "wrote " << BigFile().size() << " bytes to " << (argv[i] + 8) << "\n";
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
