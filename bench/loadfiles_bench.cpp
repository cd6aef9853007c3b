// LoadFiles over generated trees, recursive, warm cache (the first round
// warms it and is not counted apart: Google Benchmark runs it to size the
// rounds).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchTrees.h"
#include "fileclasses/colFiles.h"
#include "fsutil/ts.h"
#include "platform/HostPaths.h"

namespace {

void Search(benchmark::State& state, const char* pattern) {
    const auto tree = bench::Tree(state.range(0));
    platform::MapDrive('B', tree.string());
    const std::string spec = std::string("B:\\") + pattern;
    colFiles files;
    for (auto _ : state) benchmark::DoNotOptimize(files.LoadFiles(spec, true));
    state.counters["found"] = files.Count();
    state.counters["files/s"] = benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
    platform::MapDrive('B', "");
}

// What the window does: one pattern, a tenth of the files found.
void BM_LoadFilesMp3(benchmark::State& state) { Search(state, "*.mp3"); }
// Every file found: the cost of making and keeping the file objects.
void BM_LoadFilesAll(benchmark::State& state) { Search(state, "*"); }

// One pass over every folder: the part of a search that the three reads of
// each folder multiply.
void BM_CountMatchesEveryFolder(benchmark::State& state) {
    const auto tree = bench::Tree(state.range(0));
    std::vector<std::string> folders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree))
        if (entry.is_directory() && !entry.is_symlink()) folders.push_back(entry.path().string() + "/*.mp3");
    for (auto _ : state)
        for (const auto& folder : folders) benchmark::DoNotOptimize(ts::CountMatches(folder));
    state.counters["folders"] = static_cast<double>(folders.size());
}

}  // namespace

BENCHMARK(BM_LoadFilesMp3)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFilesAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountMatchesEveryFolder)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
