#include "ui/win32/Controls.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "ui/Design.h"
#include "ui/Twips.h"

namespace ui::win32 {

namespace {

constexpr char kHolderClass[] = "TarnwickHolder";
constexpr char kDpiProperty[] = "TarnwickDpi";

// The bar counts in int; the bar's own state stays in float.
int ToBar(float value) {
    constexpr float limit = static_cast<float>(std::numeric_limits<int>::max() / 2);
    return static_cast<int>(std::lround(std::clamp(value, -limit, limit)));
}

}  // namespace

void Deferred::Post() {
    if (posted_) return;
    posted_ = PostMessageA(form_, kRunLater, 0, reinterpret_cast<LPARAM>(this)) != 0;
}

void RegisterControlClasses() {
    INITCOMMONCONTROLSEX request{sizeof request, kControlClasses};
    InitCommonControlsEx(&request);
}

UINT DpiOf(HWND window) {
    const auto dpi = reinterpret_cast<UINT_PTR>(GetPropA(GetAncestor(window, GA_ROOT), kDpiProperty));
    return dpi != 0 ? static_cast<UINT>(dpi) : GetDpiForWindow(window);
}

void SetWindowDpi(HWND window, UINT dpi) {
    if (dpi == 0)
        RemovePropA(window, kDpiProperty);
    else
        SetPropA(window, kDpiProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(dpi)));
}

double TwipsPerPixelOf(HWND window) { return TwipsPerPixel(DpiOf(window)); }

HFONT MakeFont(HWND window, double pointSize) {
    const int height = -static_cast<int>(std::lround(pointSize * DpiOf(window) / 72.0));
    return CreateFontA(height, 0, 0, 0, FW_NORMAL, api::FALSE, api::FALSE, api::FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, kFontFamily);
}

HWND MakeControl(HWND parent, const char* className, const char* text, DWORD style, const TwipsRect& at, int id,
                 DWORD exStyle) {
    const double tpp = TwipsPerPixelOf(parent);
    return CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, ToPixels(at.left, tpp),
                           ToPixels(at.top, tpp), ToPixels(at.width, tpp), ToPixels(at.height, tpp), parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
}

void Place(HWND control, const TwipsRect& at) {
    const TwipsRect size = WithoutNegativeSize(at);
    const double tpp = TwipsPerPixelOf(control);
    MoveWindow(control, ToPixels(size.left, tpp), ToPixels(size.top, tpp), ToPixels(size.width, tpp),
               ToPixels(size.height, tpp), api::TRUE);
}

template <typename Interface>
TwipsRect WindowControl<Interface>::Bounds() const {
    RECT at;
    GetWindowRect(window_, &at);
    MapWindowPoints(nullptr, GetParent(window_), reinterpret_cast<POINT*>(&at), 2);
    const double tpp = TwipsPerPixelOf(window_);
    return {static_cast<float>(at.left * tpp), static_cast<float>(at.top * tpp),
            static_cast<float>((at.right - at.left) * tpp), static_cast<float>((at.bottom - at.top) * tpp)};
}

template <typename Interface>
void WindowControl<Interface>::Move(float left, float top, float width, float height) {
    Place(window_, {left, top, width, height});
}

template class WindowControl<IControl>;
template class WindowControl<ILabel>;
template class WindowControl<ITextBox>;
template class WindowControl<ICheckBox>;
template class WindowControl<IPictureBox>;
template class WindowControl<IListView>;
template class WindowControl<IProgressBar>;
template class WindowControl<IStatusBar>;

std::string TextBox::Text() const {
    std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(hWnd())) + 1);
    const int length = GetWindowTextA(hWnd(), text.data(), static_cast<int>(text.size()));
    return {text.data(), static_cast<std::size_t>(std::max(length, 0))};
}

PictureBox::PictureBox(HWND parent, const TwipsRect& at, DWORD exStyle)
    : WindowControl([&] {
          static const ATOM registered = [] {
              WNDCLASSA holder{};
              holder.lpfnWndProc = WindowProc;
              holder.hInstance = GetModuleHandleA(nullptr);
              holder.hCursor = LoadCursor(nullptr, IDC_ARROW);
              holder.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
              holder.lpszClassName = kHolderClass;
              return RegisterClassA(&holder);
          }();
          (void)registered;
          return MakeControl(parent, kHolderClass, "", WS_CLIPCHILDREN, at, 0, exStyle | WS_EX_CONTROLPARENT);
      }()) {}

PictureBox::~PictureBox() {
    if (brush_ != nullptr) DeleteObject(brush_);
}

void PictureBox::BackColor(std::uint32_t bgr) {
    if (brush_ != nullptr) DeleteObject(brush_);
    brush_ = CreateSolidBrush(bgr);
    SetWindowLongPtrA(hWnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(brush_));
    InvalidateRect(hWnd(), nullptr, api::TRUE);
}

LRESULT CALLBACK PictureBox::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* brush = reinterpret_cast<HBRUSH>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
        case WM_ERASEBKGND:
            if (brush == nullptr) break;
            RECT client;
            GetClientRect(window, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
            return 1;
        case WM_CTLCOLORSTATIC:
            if (brush == nullptr) break;
            SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return reinterpret_cast<LRESULT>(brush);
        case WM_COMMAND:
        case WM_NOTIFY:
            return SendMessageA(GetParent(window), message, wParam, lParam);
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The paint is timed with what it takes to give the control the state.
void BarPainter::Refresh() {
    const auto began = clock_();
    if (!pace_.Due(began)) {
        Changed();
        return;
    }
    Show();
    UpdateWindow(bar_);
    pace_.Painted(began, clock_());
}

ProgressBar::ProgressBar(HWND form, const TwipsRect& at, Clock clock)
    : PaintedBar(form, MakeControl(form, PROGRESS_CLASSA, "", 0, at), std::move(clock)) {
    Sync();
}

void ProgressBar::Sync() {
    SendMessageA(hWnd(), PBM_SETRANGE32, static_cast<WPARAM>(ToBar(Min())), static_cast<LPARAM>(ToBar(Max())));
    SendMessageA(hWnd(), PBM_SETPOS, static_cast<WPARAM>(ToBar(static_cast<float>(Value()))), 0);
}

// Placed by the window like any control, not by its own docking.
StatusBar::StatusBar(HWND form, const TwipsRect& at, Clock clock)
    : PaintedBar(form, MakeControl(form, STATUSCLASSNAMEA, "", CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER, at),
                 std::move(clock)) {
    SendMessageA(hWnd(), SB_SIMPLE, api::TRUE, 0);
}

// Bytes of the system code page, as the single-byte functions take them.
void StatusBar::Show() {
    SendMessageA(hWnd(), SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(SimpleText().c_str()));
}

void StatusBar::Sync() {
    Show();
    UpdateToolTip();
}

void StatusBar::Move(float left, float top, float width, float height) {
    PaintedBar::Move(left, top, width, height);
    UpdateToolTip();
}

namespace {

// The font a status bar draws with: the one it was given (WM_GETFONT), else
// the system's status font, which it then uses; `made` holds a font made
// here, for the caller to delete.
HFONT StatusFont(HWND bar, HFONT& made) {
    made = nullptr;
    if (auto* given = reinterpret_cast<HFONT>(SendMessageA(bar, WM_GETFONT, 0, 0))) return given;
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        made = CreateFontIndirectA(&metrics.lfStatusFont);
    return made;
}

}  // namespace

// The text's width at the bar's font against its client area less the
// borders the bar keeps on either side (SB_GETBORDERS: horizontal first)
// and the edge drawn inside them.
bool StatusBar::TextCut() const {
    const std::string& text = SimpleText();
    if (text.empty()) return false;
    int borders[3] = {};
    SendMessageA(hWnd(), SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    RECT client{};
    GetClientRect(hWnd(), &client);
    const int room = client.right - client.left - 2 * (borders[0] + GetSystemMetrics(SM_CXEDGE));
    HDC dc = GetDC(hWnd());
    if (dc == nullptr) return false;
    HFONT made = nullptr;
    HFONT font = StatusFont(hWnd(), made);
    HGDIOBJ before = font != nullptr ? SelectObject(dc, font) : nullptr;
    SIZE size{};
    const bool measured = GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size) != 0;
    if (before != nullptr) SelectObject(dc, before);
    if (made != nullptr) DeleteObject(made);
    ReleaseDC(hWnd(), dc);
    return measured && size.cx > room;
}

}  // namespace ui::win32
