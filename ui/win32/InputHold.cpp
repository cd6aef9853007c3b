#include "ui/win32/InputHold.h"

namespace ui::win32 {

namespace {

// Takes the messages of one kind out of the queue; false once a WM_QUIT
// came out, which is posted again.
bool DropAll(int& dropped, UINT first, UINT last, UINT kinds) {
    MSG message;
    while (PeekMessageA(&message, nullptr, first, last, PM_REMOVE | PM_NOYIELD | kinds)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        ++dropped;
    }
    return true;
}

// The cursor of the window under the mouse, as the system would set it on
// the next move.
void RestoreCursor() {
    POINT at;
    if (!GetCursorPos(&at)) return;
    const HWND under = WindowFromPoint(at);
    if (under == nullptr || GetWindowThreadProcessId(under, nullptr) != GetCurrentThreadId()) return;
    const LRESULT hit = SendMessageA(under, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
    SendMessageA(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), MAKELPARAM(LOWORD(hit), WM_MOUSEMOVE));
}

}  // namespace

int DropInput() {
    int dropped = 0;
    // Device input by its kind (PM_QS_INPUT), then what was posted in the
    // keyboard and mouse ranges, which carries no kind of its own.
    const UINT ranges[][3] = {{0, 0, PM_QS_INPUT},
                              {WM_KEYFIRST, WM_KEYLAST, 0},
                              {WM_MOUSEFIRST, WM_MOUSELAST, 0},
                              {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK, 0}};
    for (const auto& range : ranges)
        if (!DropAll(dropped, range[0], range[1], range[2])) break;
    return dropped;
}

void DispatchPaint() {
    // A window that does not validate what it was asked to paint gets
    // WM_PAINT again at once: a bound keeps that from holding the search.
    MSG message;
    for (int i = 0; i < 256 && PeekMessageA(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE | PM_NOYIELD); ++i)
        DispatchMessageA(&message);
}

void InputHold::ShowBusyCursor() { SetCursor(LoadCursor(nullptr, IDC_WAIT)); }

void InputHold::Begin() {
    holding_ = true;
    ShowBusyCursor();
}

void InputHold::Paint() {
    if (!holding_) return;
    DropInput();
    DispatchPaint();
}

void InputHold::End() {
    if (!holding_) return;
    DropInput();
    holding_ = false;
    RestoreCursor();
}

}  // namespace ui::win32
