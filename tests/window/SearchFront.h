// What the search tests need of a window, so that one set of them runs
// against each front end: each test program implements MakeSearchFront()
// over its own window.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "fileclasses/colFiles.h"
#include "tests/support/TempTree.h"
#include "ui/Controls.h"

namespace testsupport {

class SearchFront {
public:
    virtual ~SearchFront() = default;

    // Types the two texts as the user would (UTF-16, so that a text no code
    // page can hold can be typed too), sets the box and clicks Search.
    virtual void Search(const std::u16string& folder, const std::u16string& pattern, bool recurse) = 0;
    // The text a grid cell shows, in UTF-8.
    virtual std::string Cell(int row, int column) = 0;
    // The rows the grid control itself shows.
    virtual int ShownRows() = 0;
    // How the grid shows the folder of an entry of `tree`, which is mapped to a drive.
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
