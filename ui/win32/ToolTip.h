// A tooltip over one control: the system's tooltip control, shown when the
// mouse rests on the control, with as many lines as its text holds, each as
// wide as the screen allows. An empty text shows nothing.
#pragma once

#include "platform/win32/System.h"

#include <string>

namespace ui::win32 {

class ToolTip {
public:
    explicit ToolTip(HWND control) : control_(control) {}
    ~ToolTip();
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    void Text(const std::string& text);
    // The text the tooltip control holds (for tests).
    std::string Text() const;
    // The width in pixels up to which a line is never broken; 0 before the
    // first text (for tests).
    int MaxWidth() const;

private:
    HWND control_;
    HWND tip_ = nullptr;
    std::string text_;
};

}  // namespace ui::win32
