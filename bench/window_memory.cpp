// The window's memory per grid row: the Qt window on the offscreen platform,
// shown and idle, then one recursive Search command, then the event loop
// until the view has taken the rows.
//
//   window_memory [--rows] FOLDER [PATTERN]     (FOLDER a host path; "/" is Z:\)
//
// --rows fills the same collection and the same grid rows as the Search
// command (LoadFiles, then per file the row and its cells from the file
// object) but without the status and progress repaints of every row, which
// cost the real command about a millisecond a row: the memory is the same,
// and a million rows take minutes instead of hours on a loaded machine.
//
// Prints the rows, the resident memory of the idle window, the peak of the
// whole run and the bytes per row above the idle window. The figures are the
// kernel's (VmRSS and VmHWM of /proc/self/status), so they hold everything
// the process touched: the collection, the grid's rows, the allocator's
// slack and the view.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fileclasses/colFiles.h"
#include "platform/HostPaths.h"
#include "ui/qt/frmTestFileSearch.h"

namespace {

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM").
long StatusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    return -1;
}

// The host folder as the window's user types it: Z: is "/".
std::string WindowsText(const std::string& hostFolder) {
    std::string text = "Z:" + hostFolder;
    std::replace(text.begin(), text.end(), '/', '\\');
    if (text.back() != '\\') text += '\\';
    return text;
}

// What the Search command keeps, without its repaints: the collection, and
// a row per file object with the cells read from it.
long FillRows(frmTestFileSearch& window, const std::string& spec) {
    colFiles files;
    files.LoadFiles(spec, true);
    auto& items = window.listFiles().ListItems();
    items.Clear();
    for (std::int32_t i = 1; i <= files.Count(); ++i) {
        const std::shared_ptr<clsFile> file = files.Item(i);
        const std::string shown = platform::DisplayPath(file->sFilename());
        const std::size_t cut = platform::DisplayNameStart(shown);
        ui::ListSubItemCollection cells = items.Add("KEY" + std::to_string(i), shown.substr(cut)).ListSubItems();
        cells.Add(shown.substr(0, cut));
        cells.Add(file->lSize());
        cells.Add(ui::DateCell{file->dLastModified()});
        cells.Add(ui::DateCell{file->dCreated()});
    }
    QApplication::processEvents();
    const long peak = StatusKiB("VmHWM");
    return peak;
}

}  // namespace

int main(int argc, char** argv) {
    const bool rowsOnly = argc > 1 && std::string(argv[1]) == "--rows";
    if (rowsOnly) {
        --argc;
        ++argv;
    }
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: window_memory [--rows] FOLDER [PATTERN]\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    frmTestFileSearch window;
    window.show();
    QApplication::processEvents();
    const long idle = StatusKiB("VmRSS");

    const std::string pattern = argc == 3 ? argv[2] : "*";
    long peak = 0;
    if (rowsOnly) {
        peak = FillRows(window, WindowsText(argv[1]) + pattern);
    } else {
        window.txtPath()->setText(QString::fromStdString(WindowsText(argv[1])));
        window.txtFileSpec()->setText(QString::fromStdString(pattern));
        window.chkSubDirs()->setChecked(true);
        window.cmdSearch_Click();
        QApplication::processEvents();
        peak = StatusKiB("VmHWM");
    }
    const long rows = window.listFiles().ListItems().Count();
    const double perRow = rows > 0 ? static_cast<double>(peak - idle) * 1024.0 / static_cast<double>(rows) : 0.0;
    std::printf("rows %ld  idle %.1f MiB  peak %.1f MiB  %.0f bytes per row\n", rows, idle / 1024.0, peak / 1024.0,
                perRow);
    return 0;
}
