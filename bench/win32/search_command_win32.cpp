// The window's Search command over the system's controls, recursive, as a
// plain timing program (no benchmark library is packaged for the cross
// compiler), and the cost of one system call:
//
//   search_command_win32 NAME=FOLDER...
//   search_command_win32 --once FOLDER PATTERN
//   search_command_win32 --refreshes N
//
// FOLDER is typed as the window's user types it (Z:\... under Wine). For
// each tree and the patterns *.mp3 and *, one line of medians:
//   rows  search_s (LoadFiles)  grid_s (filling the grid)  grid_us_per_row
//   facts_us_per_row (the three file facts of a row alone, no control)
// and at the end the median time of one GetFileAttributesA on the first
// folder (what the system adds to each call it serves) and of one
// GetFileInformationByHandle on it (which asks for the volume too).
// --once runs one recursive Search command and prints its rows and times,
// for a trace of what a grid load asks of the system (bench/wine_grid_requests.sh).
// --refreshes gives the status and progress bars N states as a held grid
// load does when each row takes longer than the repaint interval (18 ms
// apart, each refreshed, then the window's pending paints), and prints the
// time each took, the waits between them left out, in all and by part.
#include "platform/win32/System.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bench/Timing.h"
#include "fileclasses/colFiles.h"
#include "ui/win32/frmTestFileSearch.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::Seconds;

void Pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

// What the grid asks the file objects for each row, without any control:
// the part of a row's cost that is the system's.
double FactsMicrosecondsPerRow(const std::string& spec) {
    colFiles files;
    files.LoadFiles(spec, true);
    const auto start = Clock::now();
    for (std::int32_t i = 1; i <= files.Count(); ++i) {
        const auto file = files.Item(i);
        (void)file->lSize();
        (void)file->dLastModified();
        (void)file->dCreated();
    }
    return files.Count() ? Seconds(Clock::now() - start) * 1e6 / files.Count() : 0.0;
}

// Look In, Files Named and the subfolders ticked, as the user types them.
void TypeSearch(frmTestFileSearch& window, const std::string& folder, const std::string& pattern) {
    SetWindowTextA(window.txtPath().hWnd(), folder.c_str());
    SetWindowTextA(window.txtFileSpec().hWnd(), pattern.c_str());
    SendMessageA(window.chkSubDirs().hWnd(), BM_SETCHECK, BST_CHECKED, 0);
}

void SearchCommand(frmTestFileSearch& window, const std::string& name, const std::string& folder,
                   const std::string& pattern) {
    TypeSearch(window, folder, pattern);
    std::vector<double> search, grid;
    const int iterations = name.rfind("10k", 0) == 0 ? 7 : 3;
    for (int i = 0; i < iterations; ++i) {
        window.cmdSearch_Click();
        Pump();
        search.push_back(Seconds(window.LastSearchTimes().search));
        grid.push_back(Seconds(window.LastSearchTimes().grid));
    }
    const int rows = window.listFiles().ListItems().Count();
    std::printf("SearchCommand/%s/%s rows=%d search_s=%.3f grid_s=%.3f grid_us_per_row=%.2f facts_us_per_row=%.2f\n",
                name.c_str(), pattern.c_str(), rows, Median(search), Median(grid),
                rows ? Median(grid) * 1e6 / rows : 0.0, FactsMicrosecondsPerRow(folder + "\\" + pattern));
    std::fflush(stdout);
}

// The median time of one call, over rounds of `calls`.
template <typename Call>
double NanosecondsPerCall(int calls, Call call) {
    std::vector<double> perCall;
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i) call();
        perCall.push_back(Seconds(Clock::now() - start) * 1e9 / calls);
    }
    return Median(perCall);
}

// A plain call, and the one the grid makes for each row that asks for the
// volume's serial number as well.
void SystemCallCost(const std::string& folder) {
    std::printf("GetFileAttributesA ns_per_call=%.0f\n",
                NanosecondsPerCall(20'000, [&] { GetFileAttributesA(folder.c_str()); }));
    HANDLE file = CreateFileA(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION info;
    std::printf("GetFileInformationByHandle ns_per_call=%.0f\n",
                NanosecondsPerCall(500, [&] { GetFileInformationByHandle(file, &info); }));
    CloseHandle(file);
}

int SearchOnce(frmTestFileSearch& window, const std::string& folder, const std::string& pattern) {
    TypeSearch(window, folder, pattern);
    window.cmdSearch_Click();
    Pump();
    const int rows = window.listFiles().ListItems().Count();
    std::printf("rows=%d search_s=%.3f grid_s=%.3f\n", rows, Seconds(window.LastSearchTimes().search),
                Seconds(window.LastSearchTimes().grid));
    return 0;
}

int Refreshes(frmTestFileSearch& window, int count) {
    ui::win32::InputHold hold;
    hold.Begin();
    window.pbMain().Max(count + 1.0);
    window.pbMain().Value(0);
    Clock::duration status{}, progress{}, pending{};
    for (int i = 1; i <= count; ++i) {
        Sleep(static_cast<DWORD>(ui::kRepaintInterval.count()) + 2);
        const auto start = Clock::now();
        window.sbMain().SimpleText("Loading grid (" + std::to_string(i) + ")...");
        window.sbMain().Refresh();
        const auto statusShown = Clock::now();
        window.pbMain().Value(window.pbMain().Value() + 1.0);
        window.pbMain().Refresh();
        const auto progressShown = Clock::now();
        hold.Paint();
        status += statusShown - start;
        progress += progressShown - statusShown;
        pending += Clock::now() - progressShown;
    }
    hold.End();
    Pump();
    const auto ms = [count](Clock::duration part) { return Seconds(part) * 1e3 / count; };
    std::printf("refreshes=%d ms_per_refresh=%.3f status_ms=%.3f progress_ms=%.3f pending_ms=%.3f\n", count,
                ms(status + progress + pending), ms(status), ms(progress), ms(pending));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    INITCOMMONCONTROLSEX request{8, ICC_USEREX_CLASSES};
    InitCommonControlsEx(&request);
    frmTestFileSearch window;
    ShowWindow(window.hWnd(), SW_SHOWNORMAL);
    Pump();
    if (argc == 4 && std::string(argv[1]) == "--once") return SearchOnce(window, argv[2], argv[3]);
    if (argc == 3 && std::string(argv[1]) == "--refreshes") return Refreshes(window, std::atoi(argv[2]));
    std::string first;
    // The patterns to time, "*.mp3 *" unless TARNWICK_BENCH_PATTERNS names
    // others: a grid of 100,000 rows takes long under Wine.
    std::vector<std::string> patterns = {"*.mp3", "*"};
    if (const char* chosen = std::getenv("TARNWICK_BENCH_PATTERNS")) {
        patterns.clear();
        std::istringstream words(chosen);
        for (std::string word; words >> word;) patterns.push_back(word);
    }
    for (int i = 1; i < argc; ++i) {
        const std::string tree = argv[i];
        const auto equals = tree.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "usage: %s NAME=FOLDER...\n", argv[0]);
            return 2;
        }
        if (first.empty()) first = tree.substr(equals + 1);
        for (const std::string& pattern : patterns)
            SearchCommand(window, tree.substr(0, equals), tree.substr(equals + 1), pattern);
    }
    if (!first.empty()) SystemCallCost(first);
    return 0;
}
