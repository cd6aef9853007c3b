// Start-up over the system's own controls.
#include "app/win32/mdlMain.h"

#include <commctrl.h>

#include "app/mdlMain.h"
#include "app/mdlModes.h"
#include "ui/win32/CodePage.h"
#include "ui/win32/frmTestFileSearch.h"

namespace mdlMain {

namespace {

// Every class of the common controls the window uses, from version 6 of the
// library, which the program's manifest asks for.
void PrepareControls() { ui::win32::RegisterControlClasses(); }

// The dialog manager moves the focus with Tab, presses a button by its
// access key (Alt+S) and sends Enter to the window as IDOK, which nothing
// answers.
int RunMessageLoop(HWND window) {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

void ShowSearchWindow(HWND window, const std::string& argumentText) {
    ShowWindow(window, SW_SHOWNORMAL);
    if (StartsMinimised(argumentText)) ShowWindow(window, SW_MINIMIZE);
}

int Main(const std::string& argumentText) {
    // Failures here do not stop start-up.
    try {
        mdlModes::InitAppInfo();
    } catch (...) {
    }
    PrepareControls();
    frmTestFileSearch window;
    window.QuitOnClose();
    if (const std::string notice = ui::win32::CodePageNotice(GetACP()); !notice.empty())
        window.sbMain().SimpleText(notice);
    ShowSearchWindow(window.hWnd(), argumentText);
    return RunMessageLoop(window.hWnd());
}

}  // namespace mdlMain
