// Start-up over the system's controls: "-st" alone starts the window
// minimised, after a layout pass at its normal size.
#include <gtest/gtest.h>

#include <string>

#include "app/win32/mdlMain.h"
#include "ui/win32/frmTestFileSearch.h"

namespace {

void Pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

std::string Caption(HWND window) {
    char text[64] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

TEST(Win32Start, MinimisedOnlyForTheExactArgumentText) {
    for (const std::string arguments : {"-st", "", "-ST", "-st x", " -st"}) {
        SCOPED_TRACE("[" + arguments + "]");
        frmTestFileSearch window;
        mdlMain::ShowSearchWindow(window.hWnd(), arguments);
        Pump();
        EXPECT_EQ(IsIconic(window.hWnd()) != 0, arguments == "-st");
        EXPECT_TRUE(IsWindowVisible(window.hWnd()));
        EXPECT_EQ(Caption(window.hWnd()), "Tarnwick");
        ShowWindow(window.hWnd(), SW_RESTORE);
        Pump();
        RECT grid;
        GetClientRect(window.listFiles().hWnd(), &grid);
        EXPECT_GT(grid.bottom, 0);  // laid out again at the normal size
    }
}

}  // namespace
