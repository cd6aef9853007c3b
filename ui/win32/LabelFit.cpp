#include "ui/win32/LabelFit.h"

#include <algorithm>
#include <vector>

#include "ui/win32/Controls.h"

namespace ui::win32 {

SIZE CaptionSize(HWND control) {
    std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 1);
    GetWindowTextA(control, text.data(), static_cast<int>(text.size()));
    HDC dc = GetDC(control);
    const HGDIOBJ before = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0)));
    RECT size{};
    DrawTextA(dc, text.data(), -1, &size, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, before);
    ReleaseDC(control, dc);
    return {size.right - size.left, size.bottom - size.top};
}

void FitCaption(HWND control, FreeSide side, int extra) {
    RECT at;
    GetWindowRect(control, &at);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&at), 2);
    const SIZE caption = CaptionSize(control);
    const int width = std::max<int>(at.right - at.left, caption.cx + extra);
    const int height = std::max<int>(at.bottom - at.top, caption.cy);
    const int left = side == FreeSide::Left ? std::max<int>(0, at.right - width) : at.left;
    MoveWindow(control, left, at.top, width, height, api::TRUE);
    // Stopped by the holder's edge, it lies over its neighbour, on top, so
    // that its last letters still show.
    if (side == FreeSide::Left && left + width > at.right)
        SetWindowPos(control, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The box is as wide as a menu's check mark; the caption follows after a
// gap of about a third of it, as the themed and the classic check box draw.
void FitCheckBox(HWND control) {
    const UINT dpi = DpiOf(control);
    const int box = GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi);
    FitCaption(control, FreeSide::Right, box + box / 3 + 2);
}

}  // namespace ui::win32
