#include "ui/win32/frmTestFileSearch.h"

#include <windowsx.h>

#include "ui/Design.h"
#include "ui/Twips.h"
#include "ui/win32/KeyboardCues.h"

namespace {

using ui::win32::MakeControl;

constexpr char kFormClass[] = "TarnwickSearchWindow";
constexpr int kAppIconId = 1;  // the icon resource of the program file

void RegisterFormClass(WNDPROC procedure) {
    static const ATOM registered = [procedure] {
        WNDCLASSEXA form{};
        form.cbSize = sizeof form;
        form.lpfnWndProc = procedure;
        form.hInstance = GetModuleHandleA(nullptr);
        form.hCursor = LoadCursor(nullptr, IDC_ARROW);
        form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        form.lpszClassName = kFormClass;
        form.hIcon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kAppIconId));
        return RegisterClassExA(&form);
    }();
    (void)registered;
}

void SetFont(HWND control, HFONT font) { SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), api::TRUE); }

}  // namespace

frmTestFileSearch::frmTestFileSearch() {
    ui::win32::RegisterControlClasses();
    RegisterFormClass(WindowProc);
    form_ = CreateWindowExA(WS_EX_CONTROLPARENT, kFormClass, "", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleA(nullptr),
                            this);
    MakeControls();
    SetFonts();
    FitCaptions();
    SetIcons();
    logic_.emplace(ui::SearchWindowControls{*this, *picTitle_, *lblTitle_, *frmSearch_, *txtFileSpec_, *txtPath_,
                                            *chkSubDirs_, *listFiles_, *pbMain_, *sbMain_});
    AddGridActions();
    // The designed inner size, at this window's resolution.
    const double tpp = TwipsPerPixel();
    RECT outer{0, 0, ui::ToPixels(ui::kInnerWidth, tpp), ui::ToPixels(ui::kInnerHeight, tpp)};
    AdjustWindowRectExForDpi(&outer, WS_OVERLAPPEDWINDOW, api::FALSE, WS_EX_CONTROLPARENT, GetDpiForWindow(form_));
    SetWindowPos(form_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    logic_->Form_Resize();
    ui::win32::InitializeKeyboardCues(form_);
    SetFocus(listFiles_->hWnd());
}

void frmTestFileSearch::SearchLater() const {
    PostMessageA(form_, WM_COMMAND, MAKEWPARAM(kSearchId, BN_CLICKED), reinterpret_cast<LPARAM>(cmdSearch_));
}

frmTestFileSearch::~frmTestFileSearch() {
    gridActions_.reset();
    logic_.reset();
    SetWindowLongPtrA(form_, GWLP_USERDATA, 0);
    ui::win32::SetWindowDpi(form_, 0);
    DestroyWindow(form_);
    for (HGDIOBJ font : {panelFont_, titleFont_})
        if (font != nullptr) DeleteObject(font);
    if (buttonImage_ != nullptr) ImageList_Destroy(buttonImage_);
}

// Creation order is the tab order, of which only the controls that take the
// focus count: grid, Search button, pattern, check box, folder.
void frmTestFileSearch::MakeControls() {
    picTitle_ = std::make_unique<ui::win32::PictureBox>(form_, ui::kTitleStripAt);
    lblTitle_ = std::make_unique<ui::win32::Label>(
        MakeControl(picTitle_->hWnd(), "STATIC", "", SS_LEFT | SS_NOPREFIX, ui::kTitleLabelAt));
    listFiles_ = std::make_unique<ui::win32::ListView>(form_, ui::TwipsRect{}, kGridId);
    frmSearch_ = std::make_unique<ui::win32::PictureBox>(form_, ui::kSearchPanelAt, WS_EX_STATICEDGE);
    const HWND panel = frmSearch_->hWnd();
    lblSearchFor_ = MakeControl(panel, "STATIC", ui::kSearchForText, SS_RIGHT, ui::kSearchForAt);
    lblLookIn_ = MakeControl(panel, "STATIC", ui::kLookInText, SS_RIGHT, ui::kLookInAt);
    // A plain push button, never the default one.
    cmdSearch_ = MakeControl(panel, "BUTTON", ui::kSearchText, WS_TABSTOP | BS_PUSHBUTTON, ui::kSearchAt, kSearchId);
    txtFileSpec_ = std::make_unique<ui::win32::TextBox>(MakeControl(
        panel, "EDIT", ui::kFileSpecText, WS_TABSTOP | ES_AUTOHSCROLL, ui::kFileSpecAt, kFileSpecId, WS_EX_CLIENTEDGE));
    chkSubDirs_ = std::make_unique<ui::win32::CheckBox>(
        MakeControl(panel, "BUTTON", ui::kSubDirsText, WS_TABSTOP | BS_AUTOCHECKBOX, ui::kSubDirsAt, kSubDirsId));
    txtPath_ = std::make_unique<ui::win32::TextBox>(MakeControl(
        panel, "EDIT", ui::kPathText, WS_TABSTOP | ES_AUTOHSCROLL, ui::kPathAt, kPathId, WS_EX_CLIENTEDGE));
    pbMain_ = std::make_unique<ui::win32::ProgressBar>(form_, ui::TwipsRect{});
    sbMain_ = std::make_unique<ui::win32::StatusBar>(form_, ui::TwipsRect{});
}

// Made again at every change of resolution; the old ones go once replaced.
void frmTestFileSearch::SetFonts() {
    const HGDIOBJ before[] = {panelFont_, titleFont_};
    panelFont_ = ui::win32::MakeFont(form_, ui::kPanelPointSize);
    titleFont_ = ui::win32::MakeFont(form_, ui::kTitlePointSize);
    SetFont(lblTitle_->hWnd(), titleFont_);
    for (HWND control : {lblSearchFor_, lblLookIn_, cmdSearch_, txtFileSpec_->hWnd(), chkSubDirs_->hWnd(),
                         txtPath_->hWnd(), listFiles_->hWnd()})
        SetFont(control, panelFont_);
    for (HGDIOBJ font : before)
        if (font != nullptr) DeleteObject(font);
}

// The icon above the button's caption.
void frmTestFileSearch::SetIcons() {
    const int size = MulDiv(32, static_cast<int>(ui::win32::DpiOf(form_)), 96);
    HIMAGELIST before = buttonImage_;
    auto* icon = static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kAppIconId), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    if (icon == nullptr) return;  // a program file without its icon
    buttonImage_ = ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 1, 0);
    ImageList_AddIcon(buttonImage_, icon);
    DestroyIcon(icon);
    BUTTON_IMAGELIST list{buttonImage_, {0, 0, 0, 0}, BUTTON_IMAGELIST_ALIGN_TOP};
    SendMessageA(cmdSearch_, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&list));
    if (before != nullptr) ImageList_Destroy(before);  // replaced on the button first
}

double frmTestFileSearch::TwipsPerPixel() const { return ui::win32::TwipsPerPixelOf(form_); }

float frmTestFileSearch::ScaleWidth() const {
    RECT client;
    GetClientRect(form_, &client);
    return static_cast<float>(client.right * TwipsPerPixel());
}

float frmTestFileSearch::ScaleHeight() const {
    RECT client;
    GetClientRect(form_, &client);
    return static_cast<float>(client.bottom * TwipsPerPixel());
}

LRESULT CALLBACK frmTestFileSearch::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<frmTestFileSearch*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        form->form_ = window;
    }
    // Asked by the grid while it is being made, before anything else is ready.
    if (message == WM_NOTIFYFORMAT && lParam == NF_QUERY && GetDlgCtrlID(reinterpret_cast<HWND>(wParam)) == kGridId)
        return ui::win32::kNotifyFormat;
    auto* form = reinterpret_cast<frmTestFileSearch*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (form == nullptr || !form->logic_) return DefWindowProcA(window, message, wParam, lParam);
    return form->Handle(message, wParam, lParam);
}

LRESULT frmTestFileSearch::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:  // minimising and restoring are changes of size too
            logic_->Form_Resize();
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == kSearchId && HIWORD(wParam) == BN_CLICKED) cmdSearch_Click();
            return 0;
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (header->idFrom == kGridId && header->code == LVN_GETDISPINFOA)
                listFiles_->GetDispInfo(*reinterpret_cast<NMLVDISPINFOA*>(lParam));
            else if (header->idFrom == kGridId && header->code == LVN_GETDISPINFOW)
                listFiles_->GetDispInfo(*reinterpret_cast<NMLVDISPINFOW*>(lParam));
            else if (header->idFrom == kGridId)
                return GridNotice(*header);
            return 0;
        }
        case WM_CONTEXTMENU:
            if (reinterpret_cast<HWND>(wParam) != listFiles_->hWnd()) break;
            gridActions_->ContextMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case ui::win32::kRunLater:
            reinterpret_cast<ui::win32::Deferred*>(lParam)->Run();
            return 0;
        case WM_DPICHANGED:
            ChangeDpi(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_SETCURSOR:
            if (!hold_.Holding()) return DefWindowProcA(form_, message, wParam, lParam);
            ui::win32::InputHold::ShowBusyCursor();
            return api::TRUE;
        case WM_DESTROY:
            if (quitOnClose_) PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcA(form_, message, wParam, lParam);
}
