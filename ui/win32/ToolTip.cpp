#include "ui/win32/ToolTip.h"

#include <commctrl.h>

#include <algorithm>

namespace ui::win32 {

namespace {

// The width of the screen's work area the control is on: each line of the
// text is shown whole up to there, and only a longer one breaks (at a
// blank). Some width must be set, or the control breaks no line at "\n".
int MaxTipWidth(HWND control) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoA(MonitorFromWindow(control, MONITOR_DEFAULTTONEAREST), &monitor)) return 800;
    return monitor.rcWork.right - monitor.rcWork.left;
}

TTTOOLINFOA ToolOf(HWND control, std::string& text) {
    TTTOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();
    return tool;
}

}  // namespace

ToolTip::~ToolTip() {
    if (tip_ != nullptr) DestroyWindow(tip_);
}

// Made at the first text, so a window that never needs one has none.
void ToolTip::Text(const std::string& text) {
    text_ = text;
    if (tip_ == nullptr) {
        if (text_.empty()) return;
        tip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetParent(control_), nullptr,
                               GetModuleHandleA(nullptr), nullptr);
        TTTOOLINFOA tool = ToolOf(control_, text_);
        SendMessageA(tip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    } else {
        TTTOOLINFOA tool = ToolOf(control_, text_);
        SendMessageA(tip_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // Asked again at every text: the window may have moved to another screen.
    SendMessageA(tip_, TTM_SETMAXTIPWIDTH, 0, MaxTipWidth(control_));
}

int ToolTip::MaxWidth() const {
    return tip_ == nullptr ? 0 : static_cast<int>(SendMessageA(tip_, TTM_GETMAXTIPWIDTH, 0, 0));
}

// TTM_GETTEXTA gives at most 80 bytes; the wide message fills the buffer
// it is given.
std::string ToolTip::Text() const {
    if (tip_ == nullptr) return {};
    std::wstring text(4096, L'\0');
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = GetParent(control_);
    tool.uId = reinterpret_cast<UINT_PTR>(control_);
    tool.lpszText = text.data();
    SendMessageW(tip_, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
    text.resize(text.find(L'\0'));
    const int length = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(bytes, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), length, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

}  // namespace ui::win32
