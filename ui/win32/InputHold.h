// Holds a window's input while a long command runs on the window's thread:
// mouse and keyboard messages are taken from the queue and dropped, and
// only WM_PAINT is dispatched, so the window repaints (and, taking
// messages, is never marked "Not Responding") but handles nothing else. The
// cursor shows busy over the window meanwhile.
#pragma once

#include "platform/win32/System.h"

namespace ui::win32 {

class InputHold {
public:
    void Begin();
    // Drops the input waiting, then paints what needs it.
    void Paint();
    // Drops what is still waiting, then lets input through again.
    void End();
    bool Holding() const { return holding_; }

    // The busy cursor, for WM_SETCURSOR while holding.
    static void ShowBusyCursor();

private:
    bool holding_ = false;
};

// Takes every keyboard and mouse message (client and non-client, posted or
// from the devices) out of the thread's queue; a WM_QUIT met on the way is
// posted again. Returns how many were dropped.
int DropInput();
// Dispatches the WM_PAINT messages waiting, and nothing else.
void DispatchPaint();

}  // namespace ui::win32
