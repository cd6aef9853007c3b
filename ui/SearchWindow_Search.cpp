// The Search command of the search window: search, then fill the grid row by
// row, with the progress bar and the status bar showing how far it is.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/HostPaths.h"
#include "ui/GridExport.h"
#include "ui/HeldWindow.h"
#include "ui/LookIn.h"
#include "ui/RowsAhead.h"
#include "ui/SearchWindow.h"

namespace ui {

namespace {

using WallClock = std::chrono::system_clock;

// Whole seconds between two readings of the wall clock, counted as the
// difference of their whole-second values, so 12:00:00.9 to 12:00:01.1 is
// one second; a clock set back in between gives a negative count.
std::int32_t WholeSeconds(WallClock::time_point start, WallClock::time_point end) {
    using std::chrono::floor;
    using std::chrono::seconds;
    return static_cast<std::int32_t>((floor<seconds>(end) - floor<seconds>(start)).count());
}

}  // namespace

colFiles& SearchWindow::Files() {
    if (!cFiles_) cFiles_ = std::make_unique<colFiles>();
    return *cFiles_;
}

void SearchWindow::cmdSearch_Click() {
    if (held_) return;  // a click that reached the window during a search
    const auto searchStart = WallClock::now();
    const auto searchTimer = std::chrono::steady_clock::now();
    // Checked before anything is cleared: a search that cannot run leaves
    // the grid and the collection as they were.
    const LookIn lookIn = ResolveLookIn(c_.txtPath.Text());
    if (!lookIn.Searchable()) return Refuse(lookIn.refusal);
    HeldWindow window(c_.form, held_);
    PaintingSink sink(c_.pbMain, window);
    Files().Clear();
    const std::string spec = lookIn.folder + c_.txtFileSpec.Text();
    const bool recurse = c_.chkSubDirs.Value();
    Files().LoadFiles(spec, recurse, &sink);
    const std::int32_t searchSeconds = WholeSeconds(searchStart, WallClock::now());
    c_.pbMain.Max(static_cast<float>(Files().Count()) + 1.0F);
    c_.pbMain.Value(0);

    const auto gridStart = WallClock::now();
    const auto gridTimer = std::chrono::steady_clock::now();
    FillGrid(window);
    const auto gridEnd = WallClock::now();
    lastTimes_ = {gridTimer - searchTimer, std::chrono::steady_clock::now() - gridTimer};
    const auto& notRead = Files().FoldersNotRead();
    c_.sbMain.ToolTipText(NotReadList(notRead));
    c_.sbMain.SimpleText("Found " + std::to_string(Files().Count()) + " files in " + std::to_string(searchSeconds) +
                         " second(s).  Loaded grid in " + std::to_string(WholeSeconds(gridStart, gridEnd)) +
                         " second(s)." + NotReadSummary(notRead.size()));
}

void SearchWindow::Refuse(const std::string& why) {
    c_.sbMain.ToolTipText("");
    c_.sbMain.SimpleText(why);
}

void SearchWindow::StartIn(const std::string& folder, const std::optional<std::string>& pattern) {
    c_.txtPath.Text(folder);
    if (pattern) c_.txtFileSpec.Text(*pattern);
    CheckLookIn();
}

bool SearchWindow::CheckLookIn() {
    const LookIn lookIn = ResolveLookIn(c_.txtPath.Text());
    if (!lookIn.Searchable()) Refuse(lookIn.refusal);
    return lookIn.Searchable();
}

// One row per file object in collection order, each row complete before the
// status line moves on. Every cell is read from the file object during the
// load, once, by helpers ahead of the row (RowsAhead); the cells go to the
// row just appended, which is the last one.
void SearchWindow::FillGrid(HeldWindow& window) {
    auto& items = c_.listFiles.ListItems();
    items.Clear();
    colFiles& files = Files();
    const std::int32_t n = files.Count();
    RowsAhead ahead(n, [&files](std::int32_t row) {
        const std::shared_ptr<clsFile> file = files.Item(row);
        return RowValues{file->lSize(), file->dLastModified(), file->dCreated(), HostPathOf(file->sFilename())};
    });
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::string number = std::to_string(i);
        c_.sbMain.SimpleText("Loading grid (" + number + ")...");
        c_.sbMain.Refresh();
        c_.pbMain.Value(static_cast<float>(c_.pbMain.Value()) + 1.0F);
        c_.pbMain.Refresh();
        window.Progressed();
        const RowValues values = ahead.Take(i);
        // Name and folder as they stand on this host, absolute as they are
        // copied, so that other programs open them.
        const std::string& shown = values.path;
        const std::size_t cut = platform::DisplayNameStart(shown);
        ListSubItemCollection cells = items.Add("KEY" + number, shown.substr(cut)).ListSubItems();
        cells.Add(shown.substr(0, cut));
        cells.Add(values.size);
        cells.Add(DateCell{values.modified});
        cells.Add(DateCell{values.created});
    }
}

}  // namespace ui
