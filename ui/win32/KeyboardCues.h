// Keyboard cues (the access keys' underlines, the focus rectangle) as the
// system shows them in its own dialogs: at first as the last input decides
// (the mouse hides them unless the user asked to see them always), and shown
// from the moment Alt is pressed.
#pragma once

#include "platform/win32/System.h"

namespace ui::win32 {

// Lets the system set the window's cues from the last input.
void InitializeKeyboardCues(HWND form);
// For the message loop, before the dialog manager: Alt pressed anywhere in
// the window shows the cues. True when the message was Alt.
bool ShowCuesOnAlt(HWND form, const MSG& message);

}  // namespace ui::win32
