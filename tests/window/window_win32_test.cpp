// The search window over the system's controls: the same layout, identity,
// Search command and keyboard as under Qt, read back from the controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/TempTree.h"
#include "tests/window/SearchFront.h"
#include "ui/Twips.h"
#include "ui/win32/KeyboardCues.h"
#include "ui/win32/frmTestFileSearch.h"

namespace {

void Pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

}  // namespace

namespace testsupport {

// The window over the system's controls for the search tests every front
// end shares: texts typed in UTF-16, cells read as the list view asks for them.
class Win32SearchFront : public SearchFront {
public:
    Win32SearchFront() {
        ShowWindow(window.hWnd(), SW_SHOWNORMAL);
        Pump();
    }
    void Search(const std::u16string& folder, const std::u16string& pattern, bool recurse) override {
        SetWindowTextW(window.txtPath().hWnd(), reinterpret_cast<const wchar_t*>(folder.c_str()));
        SetWindowTextW(window.txtFileSpec().hWnd(), reinterpret_cast<const wchar_t*>(pattern.c_str()));
        SendMessageA(window.chkSubDirs().hWnd(), BM_SETCHECK, recurse ? BST_CHECKED : BST_UNCHECKED, 0);
        SendMessageA(window.cmdSearch(), BM_CLICK, 0, 0);
        Pump();
    }
    std::string Cell(int row, int column) override {
        char text[512] = {};
        NMLVDISPINFOA info{};
        info.item.mask = LVIF_TEXT;
        info.item.iItem = row;
        info.item.iSubItem = column;
        info.item.pszText = text;
        info.item.cchTextMax = sizeof text;
        window.listFiles().GetDispInfo(info);
        return text;
    }
    int ShownRows() override { return ListView_GetItemCount(window.listFiles().hWnd()); }
    // Each folder as it is on disk, the drive's mapping resolved.
    std::string ShownFolder(const TempTree& tree, const std::string& relative) override {
        std::string folder = tree.root().string() + '\\' + relative;
        std::replace(folder.begin(), folder.end(), '/', '\\');
        return folder;
    }
    // Wine reads files with the rights of the Unix user running it: a
    // Windows program can neither change a folder's Unix mode nor have an
    // access list it sets obeyed.
    bool MakeUnreadable(const std::string&) override { return false; }
    std::string StatusToolTip() override { return window.sbMain().ShownToolTip(); }
    std::string PatternText() override { return window.txtFileSpec().Text(); }
    void PostUserInput() override {
        const HWND pattern = window.txtFileSpec().hWnd();
        SetFocus(pattern);
        PostMessageA(pattern, WM_KEYDOWN, 'Z', 1);
        PostMessageA(pattern, WM_CHAR, 'z', 1);
        PostMessageA(pattern, WM_KEYUP, 'Z', 1 | (3U << 30));
        PostMessageA(window.cmdSearch(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        PostMessageA(window.cmdSearch(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    }
    void AskRepaint() override { InvalidateRect(window.lblTitle().hWnd(), nullptr, api::TRUE); }
    bool Repainted() override { return GetUpdateRect(window.lblTitle().hWnd(), nullptr, api::FALSE) == 0; }
    void ProcessEvents() override { Pump(); }
    ui::IListView& listFiles() override { return window.listFiles(); }
    ui::IProgressBar& pbMain() override { return window.pbMain(); }
    ui::IStatusBar& sbMain() override { return window.sbMain(); }
    const colFiles* cFiles() override { return window.cFiles(); }

private:
    frmTestFileSearch window;
};

std::unique_ptr<SearchFront> MakeSearchFront() { return std::make_unique<Win32SearchFront>(); }

}  // namespace testsupport

namespace {

RECT Inner(HWND control) {
    RECT at;
    GetWindowRect(control, &at);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&at), 2);
    return at;
}

std::string WindowText(HWND window) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

class Win32Window : public ::testing::Test {
protected:
    Win32Window() {
        ShowWindow(window.hWnd(), SW_SHOWNORMAL);
        Pump();
        tpp = window.TwipsPerPixel();
        window.sbMain().SetTextObserver([this](const std::string& text) { texts.push_back(text); });
    }
    int Px(double twips) const { return ui::ToPixels(twips, tpp); }
    RECT Twips(double left, double top, double width, double height) const {
        return {Px(left), Px(top), Px(left) + Px(width), Px(top) + Px(height)};
    }
    void ResizeClient(int width, int height) {
        RECT outer{0, 0, width, height};
        AdjustWindowRectExForDpi(&outer, WS_OVERLAPPEDWINDOW, 0, WS_EX_CONTROLPARENT, GetDpiForWindow(window.hWnd()));
        SetWindowPos(window.hWnd(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
    }
    RECT Client() const {
        RECT client;
        GetClientRect(window.hWnd(), &client);
        return client;
    }
    RECT ExpectedGrid() const {
        const RECT client = Client();
        const int top = Px(1905);
        return {0, top, client.right, top + std::max(0, Px(client.bottom * tpp - 1905 - 285 - 315 - 400))};
    }
    static std::string Rect(const RECT& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    }

    frmTestFileSearch window;
    double tpp = 15;
    std::vector<std::string> texts;
};

TEST_F(Win32Window, FirstSizeFromTheDesign) {
    EXPECT_EQ(Client().right, Px(8940));
    EXPECT_EQ(Client().bottom, Px(8190));
    EXPECT_EQ(Rect(Inner(window.picTitle().hWnd())), Rect(Twips(0, 0, 9045, 375)));
    EXPECT_EQ(Rect(Inner(window.lblTitle().hWnd())), Rect(Twips(120, 60, 5835, 240)));
    EXPECT_EQ(Rect(Inner(window.frmSearch().hWnd())), Rect(Twips(0, 720, 8940, 1185)));
    EXPECT_EQ(Rect(Inner(window.txtFileSpec().hWnd())), Rect(Twips(1020, 90, 2985, 345)));
    EXPECT_EQ(Rect(Inner(window.txtPath().hWnd())), Rect(Twips(1020, 480, 2985, 345)));
    EXPECT_EQ(Rect(Inner(window.cmdSearch())), Rect(Twips(4200, 120, 855, 675)));
    EXPECT_EQ(Rect(Inner(window.chkSubDirs().hWnd())), Rect(Twips(1020, 870, 2265, 195)));
    EXPECT_EQ(Rect(Inner(window.listFiles().hWnd())), Rect(Twips(0, 1905, 8940, 5285)));
    EXPECT_EQ(Rect(Inner(window.pbMain().hWnd())), Rect({0, Px(7590), Px(8940), Px(7590) + Px(285)}));
    EXPECT_EQ(Rect(Inner(window.sbMain().hWnd())), Rect({0, Px(7875), Px(8940), Px(7875) + Px(315)}));
}

TEST_F(Win32Window, ResizingFitsPanelAndGridButNotTheTitleStrip) {
    for (const auto& [width, height] : {std::pair{900, 700}, std::pair{300, 400}, std::pair{Px(8940), Px(8190)}}) {
        SCOPED_TRACE(width);
        ResizeClient(width, height);
        const RECT panel = Inner(window.frmSearch().hWnd());
        EXPECT_EQ(panel.right - panel.left, width);
        EXPECT_EQ(Rect(Inner(window.listFiles().hWnd())), Rect(ExpectedGrid()));
        const RECT strip = Inner(window.picTitle().hWnd());
        EXPECT_EQ(strip.right - strip.left, Px(9045));
        EXPECT_EQ(Inner(window.pbMain().hWnd()).bottom, Inner(window.sbMain().hWnd()).top);
        EXPECT_EQ(Inner(window.sbMain().hWnd()).bottom, height);
        EXPECT_EQ(WindowText(window.hWnd()), "Tarnwick");
    }
}

TEST_F(Win32Window, TooSmallForTheGridThenBackByTheFormula) {
    ResizeClient(Px(8940), Px(2000));  // below 2905 twips
    const RECT small = Inner(window.listFiles().hWnd());
    EXPECT_EQ(small.bottom - small.top, 0);
    EXPECT_EQ(small.top, Px(1905));
    ResizeClient(Px(8940), Px(8190));
    EXPECT_EQ(Rect(Inner(window.listFiles().hWnd())), Rect(Twips(0, 1905, 8940, 5285)));
}

TEST_F(Win32Window, CaptionTitleAndStripColourAfterMinimiseAndRestore) {
    const RECT before = Inner(window.listFiles().hWnd());
    ShowWindow(window.hWnd(), SW_MINIMIZE);
    Pump();
    EXPECT_EQ(WindowText(window.hWnd()), "Tarnwick");
    ShowWindow(window.hWnd(), SW_RESTORE);
    Pump();
    EXPECT_EQ(WindowText(window.hWnd()), "Tarnwick");
    EXPECT_EQ(WindowText(window.lblTitle().hWnd()), "Tarnwick");
    EXPECT_EQ(Rect(Inner(window.listFiles().hWnd())), Rect(before));
    RedrawWindow(window.picTitle().hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    HDC strip = GetDC(window.picTitle().hWnd());
    EXPECT_EQ(GetPixel(strip, 1, 1), COLORREF{8421631});  // 0x8080FF: red 255, green 128, blue 128
    ReleaseDC(window.picTitle().hWnd(), strip);
}

TEST_F(Win32Window, ControlsStartWithTheirDesignedSettings) {
    EXPECT_EQ(window.txtFileSpec().Text(), "*.mp3");
    EXPECT_EQ(window.txtPath().Text(), "D:\\");
    EXPECT_FALSE(window.chkSubDirs().Value());
    EXPECT_EQ(WindowText(window.chkSubDirs().hWnd()), "Search In Subdirectories?");
    EXPECT_EQ(WindowText(window.cmdSearch()), "&Search");
    EXPECT_EQ(window.sbMain().SimpleText(), "");
    EXPECT_EQ(window.pbMain().Max(), 100.0F);
    EXPECT_EQ(window.pbMain().Value(), 0.0);
    EXPECT_EQ(window.listFiles().ListItems().Count(), 0);
    const std::vector<std::string> headers = {"Filename", "FilePath", "FileSize", "Last Updated", "Created"};
    for (int column = 0; column < static_cast<int>(headers.size()); ++column) {
        char text[64] = {};
        LVCOLUMNA info{};
        info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        info.pszText = text;
        info.cchTextMax = sizeof text;
        ASSERT_TRUE(SendMessageA(window.listFiles().hWnd(), LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&info)));
        EXPECT_EQ(text, headers[static_cast<std::size_t>(column)]);
        EXPECT_EQ(info.cx, Px(1440));
        EXPECT_EQ((info.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT, column == 2);
    }
}

// The designed tab order, which differs from the order of the layout.
TEST_F(Win32Window, TabOrderPassesOverControlsWithoutFocus) {
    std::vector<HWND> order;
    HWND at = window.listFiles().hWnd();
    do {
        order.push_back(at);
        at = GetNextDlgTabItem(window.hWnd(), at, 0);
    } while (at != nullptr && at != window.listFiles().hWnd() && order.size() < 10);
    const std::vector<HWND> expected = {window.listFiles().hWnd(), window.cmdSearch(), window.txtFileSpec().hWnd(),
                                        window.chkSubDirs().hWnd(), window.txtPath().hWnd()};
    EXPECT_EQ(order, expected);
}

TEST_F(Win32Window, AltSPressesSearchButEnterInATextBoxDoesNot) {
    testsupport::TempTree tree{{"a.mp3"}};
    SetWindowTextA(window.txtPath().hWnd(), tree.MapDrive('T').c_str());
    const auto searches = [&] { return std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
                                    return t.rfind("Found ", 0) == 0; }); };
    SetFocus(window.txtFileSpec().hWnd());
    MSG enter{window.txtFileSpec().hWnd(), WM_KEYDOWN, VK_RETURN, 1, 0, {}};
    IsDialogMessageA(window.hWnd(), &enter);
    Pump();
    EXPECT_EQ(searches(), 0);
    MSG altS{window.txtFileSpec().hWnd(), WM_SYSCHAR, 's', 1 | (1 << 29), 0, {}};
    IsDialogMessageA(window.hWnd(), &altS);
    Pump();
    EXPECT_EQ(searches(), 1);
}

// What the window asks of the system for its keyboard cues, recorded:
// Wine 8 keeps no UI state (WM_QUERYUISTATE answers 0 whatever was asked),
// so the documented rule is pinned on the messages themselves.
std::vector<WPARAM> uiStateChanges;

LRESULT CALLBACK RecordUiState(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHANGEUISTATE) uiStateChanges.push_back(wParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

// As in the system's dialogs: the cues start as the last input decides,
// and Alt pressed anywhere in the window shows the access keys' underlines.
TEST(KeyboardCues, SetFromTheLastInputAndShownOnAlt) {
    WNDCLASSA recorder{};
    recorder.lpfnWndProc = RecordUiState;
    recorder.hInstance = GetModuleHandleA(nullptr);
    recorder.lpszClassName = "TarnwickCuesRecorder";
    RegisterClassA(&recorder);
    const HWND form = CreateWindowExA(0, recorder.lpszClassName, "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                      nullptr, recorder.hInstance, nullptr);
    const HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 50, 20, form, nullptr, recorder.hInstance, nullptr);
    const HWND stranger = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 50, 20, nullptr, nullptr,
                                          recorder.hInstance, nullptr);
    uiStateChanges.clear();

    ui::win32::InitializeKeyboardCues(form);
    const MSG keyZ{edit, WM_KEYDOWN, 'Z', 1, 0, {}};
    const MSG altElsewhere{stranger, WM_SYSKEYDOWN, VK_MENU, 1 | (1 << 29), 0, {}};
    const MSG alt{edit, WM_SYSKEYDOWN, VK_MENU, 1 | (1 << 29), 0, {}};
    EXPECT_FALSE(ui::win32::ShowCuesOnAlt(form, keyZ));
    EXPECT_FALSE(ui::win32::ShowCuesOnAlt(form, altElsewhere));
    EXPECT_TRUE(ui::win32::ShowCuesOnAlt(form, alt));
    const std::vector<WPARAM> expected = {MAKEWPARAM(UIS_INITIALIZE, UISF_HIDEACCEL | UISF_HIDEFOCUS),
                                          MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL)};
    EXPECT_EQ(uiStateChanges, expected);
    DestroyWindow(stranger);
    DestroyWindow(form);
}

}  // namespace
