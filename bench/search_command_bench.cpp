// The window's Search command, recursive, on the offscreen platform, against
// `find` with the same pattern on the same tree in the same run:
//
//   search_command_bench [benchmark flags] NAME=FOLDER...
//
// Each iteration runs the find command and then the Search command; the
// figures are medians over the iterations, the ratio the median of the
// per-iteration ratios (the machine is shared and noisy). Counters:
//   find_s     TZ=UTC find DIR -type f -iname PAT -printf '%f\t%h\t%s\t%T@\t%B@\n' > /dev/null
//   command_s  the Search command, click to summary (search_s + grid_s)
//   search_s   LoadFiles, the collection's recursive search
//   grid_s     filling the grid, which asks the file system for every cell
//   shown_s    the event loop afterwards: the view learns of the rows and paints
//   ratio      command_s / find_s
//   grid_us_per_row  grid_s per row, in microseconds
// StatCall is one stat() of the first folder: the peer of a system call's
// cost under Wine (bench/run_search_command_windows.sh).
// GridAdaptersAlone/N fills the grid's adapters for N rows without the file
// system: the share of the grid time that is the window's own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Timing.h"
#include "ui/qt/frmTestFileSearch.h"

extern char** environ;

namespace {

using bench::Clock;
using bench::Median;
using bench::Seconds;

// The host folder as the window's user types it: Z: is "/".
std::string WindowsText(const std::string& hostFolder) {
    std::string text = "Z:" + hostFolder;
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

double TimeFind(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> arguments = {"find", folder, "-type", "f", "-iname", pattern,
                                          "-printf", "%f\t%h\t%s\t%T@\t%B@\n"};
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // TZ set, or find reads the time zone again for every file.
    std::vector<std::string> environment = {"TZ=UTC", "PATH=/usr/bin:/bin"};
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "find", &actions, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error("cannot start find");
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = Clock::now();
    posix_spawn_file_actions_destroy(&actions);
    return Seconds(end - start);
}

void SearchCommand(benchmark::State& state, const std::string& folder, const std::string& pattern) {
    frmTestFileSearch window;
    window.show();
    QApplication::processEvents();
    window.txtPath()->setText(QString::fromStdString(WindowsText(folder)));
    window.txtFileSpec()->setText(QString::fromStdString(pattern));
    window.chkSubDirs()->setChecked(true);

    std::vector<double> find, command, search, grid, shown, ratio;
    for (auto _ : state) {
        find.push_back(TimeFind(folder, pattern));
        const auto start = Clock::now();
        window.cmdSearch_Click();
        const auto end = Clock::now();
        QApplication::processEvents();
        shown.push_back(Seconds(Clock::now() - end));
        command.push_back(Seconds(end - start));
        search.push_back(Seconds(window.LastSearchTimes().search));
        grid.push_back(Seconds(window.LastSearchTimes().grid));
        ratio.push_back(command.back() / find.back());
        state.SetIterationTime(command.back());
    }
    state.counters["rows"] = window.listFiles().ListItems().Count();
    state.counters["find_s"] = Median(find);
    state.counters["command_s"] = Median(command);
    state.counters["search_s"] = Median(search);
    state.counters["grid_s"] = Median(grid);
    state.counters["shown_s"] = Median(shown);
    state.counters["ratio"] = Median(ratio);
    const double rows = state.counters["rows"];
    state.counters["grid_us_per_row"] = rows > 0 ? Median(grid) * 1e6 / rows : 0.0;
}

void StatCall(benchmark::State& state, const std::string& folder) {
    struct stat status {};
    for (auto _ : state) benchmark::DoNotOptimize(::stat(folder.c_str(), &status));
}

// The grid's own share: the same status texts, bar steps, rows and cells as
// the Search command for N files, with constant values and no file system.
void GridAdaptersAlone(benchmark::State& state) {
    frmTestFileSearch window;
    window.show();
    QApplication::processEvents();
    const auto n = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        auto& items = window.listFiles().ListItems();
        items.Clear();
        window.pbMain().Max(n + 1.0);
        window.pbMain().Value(0);
        for (std::int32_t i = 1; i <= n; ++i) {
            const std::string number = std::to_string(i);
            window.sbMain().SimpleText("Loading grid (" + number + ")...");
            window.sbMain().Refresh();
            window.pbMain().Value(static_cast<float>(window.pbMain().Value()) + 1.0F);
            window.pbMain().Refresh();
            items.Add("KEY" + number, "track 0012345.mp3");
            items(items.Count()).ListSubItems().Add(std::string("Z:\\tmp\\music\\album 00123\\"));
            items(items.Count()).ListSubItems().Add(std::int64_t{12345});
            items(items.Count()).ListSubItems().Add(ui::DateCell{45000.5});
            items(items.Count()).ListSubItems().Add(ui::DateCell{45000.5});
        }
        QApplication::processEvents();
    }
}
BENCHMARK(GridAdaptersAlone)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string tree = argv[i];
        const auto equals = tree.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "usage: %s [benchmark flags] NAME=FOLDER...\n", argv[0]);
            return 2;
        }
        const std::string name = tree.substr(0, equals);
        const std::string folder = tree.substr(equals + 1);
        if (i == 1) benchmark::RegisterBenchmark("StatCall", StatCall, folder);
        for (const std::string pattern : {"*.mp3", "*"}) {
            benchmark::RegisterBenchmark(("SearchCommand/" + name + "/" + pattern).c_str(), SearchCommand, folder,
                                         pattern)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(name.find("10k") == 0 ? 7 : 3);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
