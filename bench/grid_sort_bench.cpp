// What the grid's sortable view costs, on the offscreen platform, against
// peers in the same run:
//   GridShown/N/0  fill N rows and let the view learn of them, the view
//                  straight on the rows (the peer)
//   GridShown/N/1  the same through the sort view, as the window has it
//   GridSort/N/C   one header click on column C of N rows; the counter
//                  per_fill is that time over the time to fill and show them
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

#include "bench/Timing.h"
#include "ui/qt/frmTestFileSearch.h"

namespace {

// N rows with names, folders, sizes and dates in no order, like a search of
// many folders; mixed letter case in the names.
void Fill(frmTestFileSearch& window, std::int32_t n) {
    std::mt19937 random(7);
    std::vector<std::int32_t> numbers(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) numbers[static_cast<std::size_t>(i)] = i;
    std::shuffle(numbers.begin(), numbers.end(), random);
    auto& items = window.listFiles().ListItems();
    items.Clear();
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t number = numbers[static_cast<std::size_t>(i - 1)];
        const std::string name = (number % 2 != 0 ? "Track " : "track ") + std::to_string(number) + ".mp3";
        ui::ListSubItemCollection cells = items.Add("KEY" + std::to_string(i), name).ListSubItems();
        cells.Add("Z:\\music\\album " + std::to_string(number % 997) + "\\");
        cells.Add(static_cast<std::int64_t>(random() % 10'000'000));
        cells.Add(ui::DateCell{40000.0 + (random() % 5'000'000) / 1000.0});
        cells.Add(ui::DateCell{40000.0 + (random() % 5'000'000) / 1000.0});
    }
    QApplication::processEvents();
}

using bench::Seconds;

void GridShown(benchmark::State& state) {
    frmTestFileSearch window;
    window.show();
    if (state.range(1) == 0) window.listFiles().widget()->setModel(window.listFiles().model());
    QApplication::processEvents();
    for (auto _ : state) Fill(window, static_cast<std::int32_t>(state.range(0)));
}
BENCHMARK(GridShown)->ArgsProduct({{100'000}, {0, 1}})->Unit(benchmark::kMillisecond);

void GridSort(benchmark::State& state) {
    frmTestFileSearch window;
    window.show();
    const auto start = std::chrono::steady_clock::now();
    Fill(window, static_cast<std::int32_t>(state.range(0)));
    const double fill = Seconds(std::chrono::steady_clock::now() - start);
    QTableView* view = window.listFiles().widget();
    const int column = static_cast<int>(state.range(1));
    double sorting = 0;
    for (auto _ : state) {
        const auto before = std::chrono::steady_clock::now();
        view->sortByColumn(column, Qt::AscendingOrder);
        sorting += Seconds(std::chrono::steady_clock::now() - before);
        state.PauseTiming();
        view->sortByColumn(-1, Qt::AscendingOrder);
        state.ResumeTiming();
    }
    state.counters["per_fill"] = sorting / static_cast<double>(state.iterations()) / fill;
}
BENCHMARK(GridSort)->ArgsProduct({{100'000}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
