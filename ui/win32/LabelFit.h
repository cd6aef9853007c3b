// Captions that never wrap away: a static control wraps a text wider than
// itself onto a second line, which its designed height then cuts off. A
// caption is measured in the font the control actually has and, where it is
// wider than the design, the control grows on one line toward its free side.
#pragma once

#include "platform/win32/System.h"

namespace ui::win32 {

enum class FreeSide { Left, Right };

// The caption's size on one line, in the control's font, in pixels.
SIZE CaptionSize(HWND control);
// Widens (and where needed heightens) the control to its caption on one
// line plus `extra` pixels, keeping the edge opposite the free side; never
// past the left edge of its parent, where it lies over its neighbour instead.
void FitCaption(HWND control, FreeSide side, int extra = 0);
// A check box: its box and the gap before the caption come on top.
void FitCheckBox(HWND control);

}  // namespace ui::win32
