// The frame as a window of its own class: painting with the system's
// DrawEdge, finding itself among its host's child windows, the Resize event.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "controls/win32/zantFrame.h"

namespace {

using controls::ControlError;
using controls::ErrorKind;

// A shown top-level window to place frames on, gone with the test.
class Host {
public:
    Host() {
        hwnd_ = CreateWindowExA(0, "STATIC", "frame host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 240, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    ~Host() { DestroyWindow(hwnd_); }
    HWND hWnd() const { return hwnd_; }

private:
    HWND hwnd_;
};

void Pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

// Etched: a sunken outer ring (shadow above and left, highlight below and
// right) around a raised inner one (highlight above and left, shadow below
// and right); inside, the face colour.
TEST(LiveFrame, PaintsAnEtchedEdgeWithTheSystemDrawEdge) {
    Host host;
    zantFrame frame(host.hWnd(), 10, 10, 60, 40);
    Pump();
    frame.Refresh();
    HDC screen = GetDC(frame.hWnd());
    const struct {
        int x, y, colour;
    } cases[] = {
        {0, 0, COLOR_BTNSHADOW},  {1, 1, COLOR_BTNHIGHLIGHT}, {59, 39, COLOR_BTNHIGHLIGHT},
        {58, 38, COLOR_BTNSHADOW}, {30, 20, COLOR_BTNFACE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPixel(screen, c.x, c.y), GetSysColor(c.colour)) << c.x << "," << c.y;
    ReleaseDC(frame.hWnd(), screen);
}

TEST(LiveFrame, DrawingOutsideAPaintRaises) {
    Host host;
    zantFrame frame(host.hWnd(), 0, 0, 60, 40);
    frame.SetBorderWidth(2);  // paints at once, without failure
    try {
        frame.SetBorderWidth(INT_MAX);
        ADD_FAILURE() << "no error";
    } catch (const ControlError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::Overflow);
    }
    frame.SetBorderWidth(1);
}

TEST(LiveFrame, FindsItselfAmongItsHostsChildWindows) {
    Host host;
    HWND before = CreateWindowExA(0, "BUTTON", "a", WS_CHILD, 0, 0, 10, 10, host.hWnd(), nullptr, nullptr, nullptr);
    zantFrame frame(host.hWnd(), 0, 0, 60, 40);
    CreateWindowExA(0, "BUTTON", "b", WS_CHILD, 0, 0, 10, 10, host.hWnd(), nullptr, nullptr, nullptr);
    (void)before;
    EXPECT_EQ(frame.RemoteReference(), nullptr);
    frame.GetRemoteReference();
    EXPECT_EQ(frame.RemoteReference(), &frame);
    EXPECT_EQ(zantFrame::FromWindow(before), nullptr);
}

TEST(LiveFrame, ResizeRaisesTheEventAndChangesAreNoticed) {
    Host host;
    zantFrame frame(host.hWnd(), 0, 0, 60, 40);
    int resized = 0;
    std::vector<std::string> changed;
    frame.onResize = [&] { ++resized; };
    frame.onPropertyChanged = [&](const std::string& name) { changed.push_back(name); };
    MoveWindow(frame.hWnd(), 0, 0, 120, 80, true);
    MoveWindow(frame.hWnd(), 0, 0, 130, 90, true);
    EXPECT_EQ(resized, 2);
    frame.SetBorderStyle(5);
    frame.SetBorderStyle(5);
    EXPECT_EQ(changed, (std::vector<std::string>{"BorderStyle", "BorderStyle"}));
}

}  // namespace
