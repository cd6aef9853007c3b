// Reading the five grid columns (name with extension, folder, size, last
// modified, created) of 10,000 existing files through clsFile, against one
// statx per file: the least any reader of size and both dates must do.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "bench/BenchFiles.h"
#include "fileclasses/clsFile.h"

namespace {

constexpr std::size_t kFiles = 10000;

const bench::BenchFiles& Files() {
    static const bench::BenchFiles files(kFiles);
    return files;
}

template <typename ReadOne>
void ForEveryFile(benchmark::State& state, const std::vector<std::string>& names, ReadOne readOne) {
    for (auto _ : state)
        for (const auto& name : names) readOne(name);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * names.size()));
    state.counters["us_per_file"] = benchmark::Counter(static_cast<double>(state.iterations() * names.size()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::kIs1000);
}

void FiveColumns(benchmark::State& state) {
    ForEveryFile(state, Files().windows(), [](const std::string& name) {
        const clsFile file(name);
        benchmark::DoNotOptimize(file.sNameAndExtension());
        benchmark::DoNotOptimize(file.sPath());
        benchmark::DoNotOptimize(file.lSize());
        benchmark::DoNotOptimize(file.dLastModified());
        benchmark::DoNotOptimize(file.dCreated());
    });
}

template <typename Member>
void OneColumn(benchmark::State& state, Member member) {
    ForEveryFile(state, Files().windows(), [member](const std::string& name) {
        const clsFile file(name);
        benchmark::DoNotOptimize((file.*member)());
    });
}

void StatxPeer(benchmark::State& state) {
    ForEveryFile(state, Files().host(), [](const std::string& path) {
        struct statx info {};
        benchmark::DoNotOptimize(statx(AT_FDCWD, path.c_str(), 0, STATX_SIZE | STATX_MTIME | STATX_BTIME, &info));
        benchmark::DoNotOptimize(info);
    });
}

}  // namespace

BENCHMARK(FiveColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(StatxPeer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneColumn, lSize, &clsFile::lSize)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneColumn, dLastModified, &clsFile::dLastModified)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneColumn, dCreated, &clsFile::dCreated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneColumn, sNameAndExtension, &clsFile::sNameAndExtension)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
