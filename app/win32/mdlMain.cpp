// Start-up over the system's own controls.
#include "app/win32/mdlMain.h"

#include <commctrl.h>

#include "app/mdlMain.h"
#include "platform/Process.h"
#include "ui/mdlModes.h"
#include "ui/win32/CodePage.h"
#include "ui/win32/KeyboardCues.h"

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
        ui::win32::ShowCuesOnAlt(window, message);
        if (IsDialogMessageA(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

void ShowSearchWindow(frmTestFileSearch& window, const StartRequest& request, int showCommand) {
    if (request.recursive) SendMessageA(window.chkSubDirs().hWnd(), BM_SETCHECK, BST_CHECKED, 0);
    if (request.folder) window.StartIn(*request.folder, request.pattern);
    ShowWindow(window.hWnd(), showCommand);
    if (request.minimised && !IsIconic(window.hWnd())) ShowWindow(window.hWnd(), SW_MINIMIZE);
    if (request.search) window.SearchLater();
}

// A program of the windows subsystem has no console: the usage goes to a
// message box of its own, owned by no window (none exists yet).
void UsageMessageBox(const std::string& text, bool error) {
    MessageBoxA(nullptr, text.c_str(), "Tarnwick", MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

int Main(const std::string& commandLine, int showCommand) { return Main(commandLine, UsageMessageBox, showCommand); }

int Main(const std::string& commandLine, const SayUsage& say, int showCommand) {
    const StartRequest request = ReadStartArguments(SplitCommandLine(commandLine));
    if (!request.error.empty()) {
        say("tarnwick: " + request.error + "\n\n" + UsageText(), true);
        return kExitUsage;
    }
    if (request.help) {
        say(UsageText(), false);
        return 0;
    }
    platform::PrepareProcess();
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
    ShowSearchWindow(window, request, showCommand);
    return RunMessageLoop(window.hWnd());
}

}  // namespace mdlMain
