#include "ui/win32/KeyboardCues.h"

namespace ui::win32 {

namespace {

constexpr WORD kCues = UISF_HIDEACCEL | UISF_HIDEFOCUS;

}  // namespace

void InitializeKeyboardCues(HWND form) { SendMessageA(form, WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, kCues), 0); }

bool ShowCuesOnAlt(HWND form, const MSG& message) {
    const bool alt = message.message == WM_SYSKEYDOWN && message.wParam == VK_MENU;
    if (!alt || (message.hwnd != form && !IsChild(form, message.hwnd))) return false;
    // The top-level window passes the change on to every control in it.
    SendMessageA(form, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL), 0);
    return true;
}

}  // namespace ui::win32
