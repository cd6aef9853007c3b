#include "controls/win32/zantFrame.h"

#include <string>
#include <utility>

#include "controls/ControlError.h"
#include "platform/runtime/Twips.h"

namespace {

ATOM RegisterFrameClass() {
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = zantFrame::WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = zantFrame::kClassName;
    return RegisterClassA(&windowClass);
}

HWND ChildAt(HWND parent, std::int32_t position) {
    HWND child = GetWindow(parent, GW_CHILD);
    for (std::int32_t i = 1; child != nullptr && i < position; ++i) child = GetWindow(child, GW_HWNDNEXT);
    return child;
}

}  // namespace

zantFrame::zantFrame(HWND parent, int x, int y, int width, int height) {
    static const ATOM registered = RegisterFrameClass();
    (void)registered;
    SetLivePlatform({&surface_, this, this, this});
    UserControl_InitProperties();
    hwnd_ = CreateWindowExA(WS_EX_CONTROLPARENT, kClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, x, y, width,
                            height, parent, nullptr, GetModuleHandleA(nullptr), this);
    if (hwnd_ == nullptr) throw controls::ControlError(controls::ErrorKind::NoSuchMember, "cannot create the frame window");
}

zantFrame::~zantFrame() {
    if (IsWindow(hwnd_)) {
        SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

zantFrame* zantFrame::FromWindow(HWND window) {
    char name[32] = {};
    if (window == nullptr || GetClassNameA(window, name, sizeof name) == 0 || std::string(name) != kClassName)
        return nullptr;
    return reinterpret_cast<zantFrame*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT CALLBACK zantFrame::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* frame = static_cast<zantFrame*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        frame->hwnd_ = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(frame));
    }
    zantFrame* frame = FromWindow(window);
    if (frame != nullptr) {
        switch (message) {
            case WM_PAINT:
                frame->Paint();
                return 0;
            case WM_ERASEBKGND:
                return 1;  // the paint clears
            case WM_SIZE:
                frame->UserControl_Resize();
                return 0;
            case WM_COMMAND:
            case WM_NOTIFY:
            case WM_CTLCOLORSTATIC:
            case WM_CTLCOLOREDIT:
            case WM_CTLCOLORBTN:
                // Controls placed on the frame talk to the window that holds it.
                return SendMessageA(GetParent(window), message, wParam, lParam);
            default:
                break;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// An error of the paint cannot cross the window procedure: it is kept for
// Refresh to raise and dropped when the system asked for the paint.
void zantFrame::Paint() {
    PAINTSTRUCT paint;
    context_.hdc = BeginPaint(hwnd_, &paint);
    try {
        UserControl_Paint();
    } catch (...) {
        paintError_ = std::current_exception();
    }
    context_.hdc = nullptr;
    EndPaint(hwnd_, &paint);
}

void zantFrame::RaiseResize() {
    if (onResize) onResize();
}

controls::FrameLogic* zantFrame::ViewAsFrame(controls::HostEntry entry) {
    zantFrame* frame = FromWindow(static_cast<HWND>(entry));
    if (frame == nullptr) throw controls::ControlError(controls::ErrorKind::NoInterface, "the object is no zantFrame");
    return frame;
}

float zantFrame::Surface::ScaleWidth() {
    RECT client;
    GetClientRect(frame_.hwnd_, &client);
    return static_cast<float>(client.right * static_cast<double>(frame_.TwipsPerPixelX()));
}

float zantFrame::Surface::ScaleHeight() {
    RECT client;
    GetClientRect(frame_.hwnd_, &client);
    return static_cast<float>(client.bottom * static_cast<double>(frame_.TwipsPerPixelY()));
}

void zantFrame::Surface::Cls() {
    controls::HDC dc = hDC();
    RECT client;
    GetClientRect(frame_.hwnd_, &client);
    FillRect(dc->hdc, &client, GetSysColorBrush(COLOR_BTNFACE));
}

controls::HDC zantFrame::Surface::hDC() {
    if (frame_.context_.hdc == nullptr)
        throw controls::ControlError(controls::ErrorKind::NoDeviceContext, "the surface can be drawn on only while it paints");
    return &frame_.context_;
}

void zantFrame::Surface::Refresh() {
    frame_.paintError_ = nullptr;
    RedrawWindow(frame_.hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    if (frame_.paintError_) std::rethrow_exception(std::exchange(frame_.paintError_, nullptr));
}

float zantFrame::TwipsPerPixelX() { return static_cast<float>(rt::TwipsPerPixel(GetDpiForWindow(hwnd_))); }

api::BOOL zantFrame::DrawEdge(controls::HDC hdc, api::RECT* qrc, std::uint32_t edge, std::uint32_t grfFlags) {
    if (hdc == nullptr || qrc == nullptr) return api::FALSE;
    RECT rect{qrc->left, qrc->top, qrc->right, qrc->bottom};
    const BOOL drawn = ::DrawEdge(hdc->hdc, &rect, edge, grfFlags);
    *qrc = api::RECT{rect.left, rect.top, rect.right, rect.bottom};
    return drawn;
}

std::int32_t zantFrame::ParentControlsCount() {
    HWND parent = GetParent(hwnd_);
    if (parent == nullptr) throw controls::ControlError(controls::ErrorKind::NoSuchMember, "the control is not placed on a host");
    std::int32_t count = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) ++count;
    return count;
}

controls::HostEntry zantFrame::ParentControls(std::int32_t position) {
    const std::int32_t count = ParentControlsCount();
    if (position < 1 || position > count)
        throw controls::ControlError(controls::ErrorKind::OutOfRange, "no control at position " +
                                                                          std::to_string(position) + " (count " +
                                                                          std::to_string(count) + ")");
    return ChildAt(GetParent(hwnd_), position);
}

void zantFrame::PropertyChanged(const std::string& name) {
    if (onPropertyChanged) onPropertyChanged(name);
}
