// What the user can do with the results in the Win32 grid, as in every
// front end: open them (double-click, Enter), show one in its folder
// (Ctrl+Enter), copy their paths and files (Ctrl+C) or the rows as a table
// (Ctrl+Shift+C), drag them out (either button), sort by a column (its
// header, Ctrl+1 to Ctrl+5), all in a context menu with their keys too; and
// the tips of cut-off cells. What the actions do is ui::GridCommands'; this
// class gives them the system's notices, keys, menu, clipboard and drags.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/GridCommands.h"
#include "ui/win32/Clipboard.h"
#include "ui/win32/ListView.h"
#include "ui/win32/ShellDesktop.h"

namespace ui::win32 {

class GridActions {
public:
    // The context menu's entries; sorting by column n is kSortFirst + n.
    enum Command : UINT { kOpen = 1, kShow, kCopy, kCopyTable, kSortFirst = 100 };

    GridActions(HWND form, ListView& grid, IStatusBar& status, GridCommands::FileOfRow fileOfRow);
    ~GridActions();
    GridActions(const GridActions&) = delete;
    GridActions& operator=(const GridActions&) = delete;

    void UseDesktop(std::unique_ptr<Desktop> desktop) { desktop_ = std::move(desktop); }

    // Answers the grid's notices (WM_NOTIFY); false for those it leaves alone.
    bool Notify(const NMHDR& notice, LRESULT& result);
    // WM_CONTEXTMENU over the grid: `at` in screen coordinates, or (-1, -1)
    // from the keyboard.
    void ContextMenu(POINT at);
    // The menu as it stands now, for the caller to destroy.
    HMENU MakeMenu() const;
    void Run(UINT command);
    // A key pressed in the grid; true when it was one of the grid's keys.
    bool Key(WPARAM key);

private:
    static LRESULT CALLBACK GridProc(HWND grid, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR self);
    Desktop& TheDesktop();
    POINT MouseInGrid() const;
    void Copy();
    void CopyTable();
    void Say(ClipboardResult copied);
    // A drag begun with this mouse button (MK_LBUTTON, MK_RBUTTON).
    void DragOut(DWORD button);
    void ShowInFolder();

    HWND form_;
    ListView& grid_;
    IStatusBar& status_;
    std::unique_ptr<Desktop> desktop_;
    GridCommands commands_;
};

}  // namespace ui::win32
