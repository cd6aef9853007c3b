// The search window's logic, the same under every front end: the grid's
// columns, the layout pass that runs on every change of size, the identity
// values on the caption, title label and strip, and the Search command with
// its grid filling and status and progress texts. A front end builds the
// controls from ui/Design.h and hands them over; it calls Form_Resize when
// the window's size changes and cmdSearch_Click when Search is pressed.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "fileclasses/colFiles.h"
#include "ui/Controls.h"

namespace ui {

class HeldWindow;

struct SearchWindowControls {
    IForm& form;
    IPictureBox& picTitle;
    ILabel& lblTitle;
    IControl& frmSearch;
    ITextBox& txtFileSpec;
    ITextBox& txtPath;
    ICheckBox& chkSubDirs;
    IListView& listFiles;
    IProgressBar& pbMain;
    IStatusBar& sbMain;
};

class SearchWindow {
public:
    // Adds the grid's columns.
    explicit SearchWindow(const SearchWindowControls& controls);

    // Minimising and restoring are changes of size too.
    void Form_Resize();
    // The Search command. It holds the window until it ends; a click that
    // reaches it meanwhile does nothing.
    void cmdSearch_Click();
    // Says in the status line why Look In cannot be searched, if it cannot;
    // true when it can.
    bool CheckLookIn();
    // Start arguments: Look In and, when given, Files Named, as if typed;
    // a folder that cannot be searched is named in the status line at once.
    void StartIn(const std::string& folder, const std::optional<std::string>& pattern);

    // The window's file collection; null until the first search makes it.
    const colFiles* cFiles() const { return cFiles_.get(); }
    colFiles* cFiles() { return cFiles_.get(); }

    // How long the last Search command spent searching and filling the grid.
    struct SearchTimes {
        std::chrono::steady_clock::duration search{}, grid{};
    };
    const SearchTimes& LastSearchTimes() const { return lastTimes_; }

private:
    void DockBars();
    void ShowIdentity();
    void LayoutPass();
    colFiles& Files();
    void FillGrid(HeldWindow& window);
    void Refuse(const std::string& why);

    SearchWindowControls c_;
    std::unique_ptr<colFiles> cFiles_;
    SearchTimes lastTimes_;
    bool held_ = false;  // a search runs
};

}  // namespace ui
