// What the search and grid tests need of a window, so that one set of them
// runs against each front end: each test program implements
// MakeSearchFront() over its own window.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fileclasses/colFiles.h"
#include "tests/support/TempTree.h"
#include "ui/Controls.h"
#include "ui/DesktopServices.h"
#include "ui/GridOrder.h"

namespace testsupport {

class SearchFront {
public:
    virtual ~SearchFront() = default;

    // Types the two texts as the user would (UTF-16, so that a text no code
    // page can hold can be typed too), sets the box and clicks Search.
    virtual void Search(const std::u16string& folder, const std::u16string& pattern, bool recurse) = 0;
    // The text a grid cell shows, in UTF-8, by its position in the view.
    virtual std::string Cell(int row, int column) = 0;
    // The rows the grid control itself shows.
    virtual int ShownRows() = 0;
    // How the grid shows the folder of an entry of `tree`, which is mapped to
    // a drive; also the path that leaves the grid for a file of the tree.
    virtual std::string ShownFolder(const TempTree& tree, const std::string& relative) = 0;
    // Takes away the right to read a folder; false where the system cannot.
    virtual bool MakeUnreadable(const std::string& path) = 0;

    // The text the status bar's tooltip shows.
    virtual std::string StatusToolTip() = 0;
    // The text of Files Named, in UTF-8.
    virtual std::string PatternText() = 0;
    // Queues the key "z" for Files Named and a click on Search, in this
    // order, as the user's own would arrive.
    virtual void PostUserInput() = 0;
    // Asks the title label to be painted again, and whether it has been since.
    virtual void AskRepaint() = 0;
    virtual bool Repainted() = 0;
    // Handles whatever waits in the window's queue.
    virtual void ProcessEvents() = 0;

    virtual ui::IListView& listFiles() = 0;
    virtual ui::IProgressBar& pbMain() = 0;
    virtual ui::IStatusBar& sbMain() = 0;
    virtual const colFiles* cFiles() = 0;

    // The grid's actions as the user reaches them.
    enum Modifiers { kNoModifier = 0, kCtrl = 1, kShift = 2 };
    // Replaces the desktop the grid opens and shows files with.
    virtual void UseDesktop(std::unique_ptr<ui::DesktopServices> desktop) = 0;
    virtual void ClickHeader(int column) = 0;
    // The sort the header shows.
    virtual ui::GridSort SortShown() = 0;
    // The offset in ListItems of each row in the order the view shows them.
    virtual std::vector<std::size_t> ShownOffsets() = 0;
    // Selects the rows shown at these positions, the first one current.
    virtual void Select(const std::vector<int>& rows) = 0;
    virtual void SelectAll() = 0;
    virtual void DoubleClick(int row) = 0;
    // A key pressed in the grid: '\r' for Enter, a digit or a capital letter.
    virtual void PressKey(char key, int modifiers) = 0;
    // Lines of text on the clipboard end as the host's text does.
    virtual std::string LineEnd() = 0;
    struct Transfer {
        std::string text;                // UTF-8; empty when none
        std::vector<std::string> files;  // host paths of the files offered
        bool copy = false, link = false, move = false;
    };
    // What the clipboard holds.
    virtual Transfer Copied() = 0;
    // What a drag of the selected rows would offer.
    virtual Transfer Dragged() = 0;
    // The tip shown with the mouse over a cell; empty when none.
    virtual std::string TipAt(int row, int column) = 0;
};

// What a grid asked of the desktop, recorded instead of sent.
struct DesktopRequests {
    std::vector<std::string> opened;
    std::vector<std::string> shown;
    bool fileManager = true;
    bool openerWorks = true;
};

class RecordingDesktop : public ui::DesktopServices {
public:
    explicit RecordingDesktop(DesktopRequests& requests) : requests_(requests) {}
    bool Open(const std::string& path, std::string&) override {
        requests_.opened.push_back(path);
        return requests_.openerWorks;
    }
    bool HasFileManager() override { return requests_.fileManager; }
    bool ShowItem(const std::string& path, std::string&) override {
        requests_.shown.push_back(path);
        return true;
    }

private:
    DesktopRequests& requests_;
};

std::unique_ptr<SearchFront> MakeSearchFront();

// Works in another folder for its lifetime.
class InFolder {
public:
    explicit InFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace testsupport
