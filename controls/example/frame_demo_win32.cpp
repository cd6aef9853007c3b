// Frames of several styles, widths and side sets, each holding a caption and
// a control, to see how they look: build target frame_demo (Windows).
#include "platform/win32/System.h"

#include <commctrl.h>

#include <memory>
#include <vector>

#include "controls/example/Samples.h"
#include "controls/win32/zantFrame.h"

namespace {

using namespace demo;

// One child control per frame, so each shows that it holds controls.
void MakeChild(int index, HWND frame) {
    struct Child {
        const char* className;
        const char* text;
        DWORD style;
    };
    static const Child kChildren[] = {
        {"BUTTON", "Search subfolders", BS_AUTOCHECKBOX},
        {"BUTTON", "Search", BS_PUSHBUTTON},
        {"EDIT", "*.mp3", WS_BORDER | ES_AUTOHSCROLL},
        {TRACKBAR_CLASSA, "", 0},
        {"COMBOBOX", "", CBS_DROPDOWNLIST},
    };
    const Child& child = kChildren[index % 5];
    HWND control = CreateWindowExA(0, child.className, child.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | child.style, 14,
                                   40, 170, child.className[0] == 'C' ? 120 : 28, frame, nullptr, nullptr, nullptr);
    if (child.className[0] == 'C') {
        for (const char* item : {"D:\\", "C:\\Music"}) SendMessageA(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        SendMessageA(control, CB_SETCURSEL, 0, 0);
    }
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 1);
}

// Closing the window ends the program.
LRESULT CALLBACK DemoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX request{sizeof request, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&request);
    WNDCLASSA demoClass{};
    demoClass.lpfnWndProc = DemoProc;
    demoClass.hInstance = GetModuleHandleA(nullptr);
    demoClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    demoClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    demoClass.lpszClassName = "TarnwickFrameDemo";
    RegisterClassA(&demoClass);
    const int rows = (static_cast<int>(std::size(kSamples)) + 1) / 2;
    RECT outer{0, 0, 2 * kFrameWidth + 3 * kMargin, rows * (kFrameHeight + kMargin) + kMargin};
    AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, 0);
    HWND window = CreateWindowExA(WS_EX_CONTROLPARENT, "TarnwickFrameDemo", "Tarnwick frame demo",
                                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                                  outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, nullptr, nullptr);
    std::vector<std::unique_ptr<zantFrame>> frames;
    int index = 0;
    for (const Sample& sample : kSamples) {
        auto frame = std::make_unique<zantFrame>(window, kMargin + (index % 2) * (kFrameWidth + kMargin),
                                                 kMargin + (index / 2) * (kFrameHeight + kMargin), kFrameWidth,
                                                 kFrameHeight);
        frame->SetBorderStyle(static_cast<std::int32_t>(sample.style));
        frame->SetBorderWidth(sample.width);
        frame->SetBorderEdge(static_cast<std::int32_t>(sample.edge));
        HWND caption = CreateWindowExA(0, "STATIC", sample.caption, WS_CHILD | WS_VISIBLE, 14, 10, kFrameWidth - 28, 24,
                                       frame->hWnd(), nullptr, nullptr, nullptr);
        SendMessageA(caption, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 1);
        MakeChild(index++, frame->hWnd());
        frames.push_back(std::move(frame));
    }
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
