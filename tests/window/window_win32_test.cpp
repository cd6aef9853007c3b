// The search window over the system's controls: the same layout, identity,
// Search command and keyboard as under Qt, read back from the controls.
#include <gtest/gtest.h>

#include "platform/win32/System.h"

#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <string>
#include <vector>

#include "platform/win32/LongPath.h"
#include "tests/support/TempTree.h"
#include "tests/window/SearchFront.h"
#include "ui/Design.h"
#include "ui/Twips.h"
#include "ui/win32/KeyboardCues.h"
#include "ui/win32/Clipboard.h"
#include "ui/win32/CodePage.h"
#include "ui/win32/DragData.h"
#include "ui/win32/LabelFit.h"
#include "ui/win32/CellText.h"
#include "ui/win32/ShellDesktop.h"
#include "ui/win32/frmTestFileSearch.h"

namespace {

void Pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

// Holds the keys down in this thread's keyboard state, as GetKeyState reads it.
class HeldKeys {
public:
    explicit HeldKeys(std::vector<int> keys) {
        GetKeyboardState(before_);
        BYTE state[256];
        std::copy(std::begin(before_), std::end(before_), state);
        for (int key : keys) state[key] = 0x80;
        SetKeyboardState(state);
    }
    ~HeldKeys() { SetKeyboardState(before_); }

private:
    BYTE before_[256] = {};
};

std::string Text(HGLOBAL block) {
    const auto* text = static_cast<const wchar_t*>(GlobalLock(block));
    std::string utf8 = text != nullptr ? platform::win32::Narrow(text) : "";
    GlobalUnlock(block);
    return utf8;
}

// What a drag offers, read back as a drop target would.
testsupport::SearchFront::Transfer Offered(IDataObject* data, DWORD allowed) {
    testsupport::SearchFront::Transfer offered;
    FORMATETC files{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    FORMATETC text{CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (data->GetData(&files, &medium) == S_OK) {
        offered.files = ui::win32::FilesOfBlock(medium.hGlobal);
        ReleaseStgMedium(&medium);
    }
    if (data->GetData(&text, &medium) == S_OK) {
        offered.text = Text(medium.hGlobal);
        ReleaseStgMedium(&medium);
    }
    offered.copy = (allowed & DROPEFFECT_COPY) != 0;
    offered.link = (allowed & DROPEFFECT_LINK) != 0;
    offered.move = (allowed & DROPEFFECT_MOVE) != 0;
    return offered;
}

// The desktop of the tests: open and show go to the shared recorder, the
// drag and the menu loops are recorded here and return at once.
class TestDesktop : public ui::win32::Desktop {
public:
    TestDesktop(std::unique_ptr<ui::DesktopServices> services, testsupport::SearchFront::Transfer& dragged,
                DWORD& dragButton, std::vector<HMENU>& menus, UINT& choice)
        : services_(std::move(services)), dragged_(dragged), dragButton_(dragButton), menus_(menus), choice_(choice) {}
    bool Open(const std::string& path, std::string& why) override { return services_->Open(path, why); }
    bool HasFileManager() override { return services_->HasFileManager(); }
    bool ShowItem(const std::string& path, std::string& why) override { return services_->ShowItem(path, why); }
    DWORD DragOut(IDataObject* data, DWORD allowed, DWORD button) override {
        dragged_ = Offered(data, allowed);
        dragButton_ = button;
        return DROPEFFECT_COPY;
    }
    UINT TrackMenu(HMENU menu, HWND, POINT) override {
        menus_.push_back(menu);
        return choice_;
    }

private:
    std::unique_ptr<ui::DesktopServices> services_;
    testsupport::SearchFront::Transfer& dragged_;
    DWORD& dragButton_;
    std::vector<HMENU>& menus_;
    UINT& choice_;
};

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
    // Asked of the control, which asks the window (LVN_GETDISPINFO) in the
    // form the window chose.
    std::string Cell(int row, int column) override {
        wchar_t text[1024] = {};
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = static_cast<int>(std::size(text));
        SendMessageW(Grid(), LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        return platform::win32::Narrow(text);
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

    void UseDesktop(std::unique_ptr<ui::DesktopServices> desktop) override {
        window.gridActions().UseDesktop(
            std::make_unique<TestDesktop>(std::move(desktop), dragged, dragButton, menus, menuChoice));
    }
    // A click on the header control, which tells the list view, which tells the window.
    void ClickHeader(int column) override {
        RECT at{};
        SendMessageA(Header(), HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&at));
        const LPARAM middle = MAKELPARAM((at.left + at.right) / 2, (at.top + at.bottom) / 2);
        SendMessageA(Header(), WM_LBUTTONDOWN, MK_LBUTTON, middle);
        SendMessageA(Header(), WM_LBUTTONUP, 0, middle);
        Pump();
    }
    ui::GridSort SortShown() override {
        for (int column = 0; column < 5; ++column) {
            HDITEMA item{};
            item.mask = HDI_FORMAT;
            SendMessageA(Header(), HDM_GETITEMA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
            if ((item.fmt & (HDF_SORTUP | HDF_SORTDOWN)) != 0) return {column, (item.fmt & HDF_SORTDOWN) != 0};
        }
        return {};
    }
    std::vector<std::size_t> ShownOffsets() override {
        std::vector<std::size_t> offsets;
        for (int item = 0; item < ShownRows(); ++item) offsets.push_back(window.listFiles().OffsetAt(item));
        return offsets;
    }
    void Select(const std::vector<int>& rows) override {
        SetState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        for (int row : rows) SetState(row, LVIS_SELECTED, LVIS_SELECTED);
        SetState(rows.front(), LVIS_FOCUSED, LVIS_FOCUSED);
        SetFocus(Grid());
    }
    void SelectAll() override { SetState(-1, LVIS_SELECTED, LVIS_SELECTED); }
    void DoubleClick(int row) override {
        RECT at{};
        at.left = LVIR_LABEL;
        SendMessageA(Grid(), LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&at));
        SendMessageA(Grid(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.left + 2, (at.top + at.bottom) / 2));
        Pump();
    }
    // Through the dialog manager first, as the program's message loop does.
    void PressKey(char key, int modifiers) override {
        std::vector<int> held;
        if ((modifiers & kCtrl) != 0) held.insert(held.end(), {VK_CONTROL, VK_LCONTROL});
        if ((modifiers & kShift) != 0) held.insert(held.end(), {VK_SHIFT, VK_LSHIFT});
        HeldKeys keys(held);
        SetFocus(Grid());
        MSG press{Grid(), WM_KEYDOWN, static_cast<WPARAM>(key == '\r' ? VK_RETURN : key), 1, 0, {}};
        if (!IsDialogMessageA(window.hWnd(), &press)) {
            TranslateMessage(&press);
            DispatchMessageA(&press);
        }
        Pump();
    }
    std::string LineEnd() override { return "\r\n"; }
    Transfer Copied() override {
        Transfer copied;
        if (!OpenClipboard(nullptr)) return copied;
        if (HANDLE text = GetClipboardData(CF_UNICODETEXT)) copied.text = Text(text);
        if (HANDLE files = GetClipboardData(CF_HDROP)) copied.files = ui::win32::FilesOfBlock(files);
        CloseClipboard();
        return copied;
    }
    // The list view's notice that the user began to drag its selection
    // with the left button (LVN_BEGINDRAG) or the right (LVN_BEGINRDRAG).
    Transfer Dragged() override { return DraggedWith(static_cast<UINT>(LVN_BEGINDRAG)); }
    Transfer DraggedWith(UINT notice) {
        dragged = {};
        NMLISTVIEW begin{};
        begin.hdr = {Grid(), frmTestFileSearch::kGridId, notice};
        begin.iItem = 0;
        SendMessageA(window.hWnd(), WM_NOTIFY, frmTestFileSearch::kGridId, reinterpret_cast<LPARAM>(&begin));
        return dragged;
    }
    // The window's answer to LVN_GETINFOTIP with the mouse on the cell.
    std::string TipAt(int row, int column) override {
        RECT cell{};
        cell.top = column;
        cell.left = LVIR_LABEL;
        SendMessageA(Grid(), LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        char text[512] = "item text";
        NMLVGETINFOTIPA tip{};
        tip.pszText = text;
        tip.cchTextMax = sizeof text;
        tip.iItem = row;
        window.listFiles().GetInfoTip(tip, {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2});
        return text;
    }

    HWND Grid() { return window.listFiles().hWnd(); }
    HWND Header() { return reinterpret_cast<HWND>(SendMessageA(Grid(), LVM_GETHEADER, 0, 0)); }
    void SetState(int item, UINT state, UINT mask) {
        LVITEMA change{};
        change.stateMask = mask;
        change.state = state;
        SendMessageA(Grid(), LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&change));
    }

    frmTestFileSearch window;
    Transfer dragged;
    DWORD dragButton = 0;
    std::vector<HMENU> menus;
    UINT menuChoice = 0;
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
    // The panel and the bars as placed, in whole pixels, count for the grid.
    RECT ExpectedGrid() const {
        const RECT client = Client();
        const double above = (Px(720) + Px(1185)) * tpp;
        const int bars = Px(285) + Px(315);
        const int top = Px(above);
        return {0, top, client.right, top + std::max(0, Px((client.bottom - bars) * tpp - above - 400))};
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

    EXPECT_EQ(Rect(Inner(window.frmSearch().hWnd())), Rect(Twips(0, 720, 8940, 1185)));
    EXPECT_EQ(Rect(Inner(window.txtFileSpec().hWnd())), Rect(Twips(1020, 90, 2985, 345)));
    EXPECT_EQ(Rect(Inner(window.txtPath().hWnd())), Rect(Twips(1020, 480, 2985, 345)));
    EXPECT_EQ(Rect(Inner(window.cmdSearch())), Rect(Twips(4200, 120, 855, 675)));
    // Captions keep their designed place and grow only where the font needs it.
    for (const auto& [control, at] : {std::pair{window.lblTitle().hWnd(), Twips(120, 60, 5835, 240)},
                                      std::pair{window.chkSubDirs().hWnd(), Twips(1020, 870, 2265, 195)}}) {
        const RECT placed = Inner(control);
        EXPECT_EQ(placed.left, at.left);
        EXPECT_EQ(placed.top, at.top);
        EXPECT_GE(placed.right, at.right);
        EXPECT_GE(placed.bottom, at.bottom);
    }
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
        EXPECT_EQ(info.cx, Px(column >= 3 ? ui::kDateColumnWidth : 1440));
        EXPECT_EQ((info.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT, column == 2);
    }
}

// The designed tab order, which differs from the order of the layout.
// The status bar's tooltip breaks no line short of the screen's width
// (TTM_SETMAXTIPWIDTH: a line wider than the maximum breaks at a blank, so
// "Access is / denied" at any narrower maximum); one folder, one line.
TEST_F(Win32Window, TheStatusTooltipIsAsWideAsTheScreen) {
    EXPECT_EQ(window.sbMain().ToolTipMaxWidth(), 0);  // no tooltip until a text needs one
    window.sbMain().ToolTipText("T:\\a: Access is denied.\nT:\\b: Access is denied.");
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoA(MonitorFromWindow(window.hWnd(), MONITOR_DEFAULTTONEAREST), &monitor));
    EXPECT_EQ(window.sbMain().ToolTipMaxWidth(), monitor.rcWork.right - monitor.rcWork.left);
    EXPECT_EQ(window.sbMain().ShownToolTip(), "T:\\a: Access is denied.\nT:\\b: Access is denied.");
}

// The bars' clock, which each paint of a bar moves on by what a paint takes.
struct PaintClock {
    std::chrono::steady_clock::time_point now{std::chrono::steady_clock::time_point{} + std::chrono::hours(1)};
    std::chrono::milliseconds paint{};
    int paints = 0;
};

LRESULT CALLBACK TimedPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR clock) {
    if (message == WM_PAINT) {
        reinterpret_cast<PaintClock*>(clock)->now += reinterpret_cast<PaintClock*>(clock)->paint;
        ++reinterpret_cast<PaintClock*>(clock)->paints;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// A refresh paints the bar at once, the next no sooner than the pace allows
// after a dear paint (7 ms: 140 ms on), and the state a refresh held back is
// the control's once the message loop runs.
TEST_F(Win32Window, ABarRefreshedOftenPaintsAtItsPaceAndShowsTheLastState) {
    using namespace std::chrono_literals;
    PaintClock clock;
    ui::win32::ProgressBar bar(window.hWnd(), {0, 0, 3000, 300}, [&clock] { return clock.now; });
    const auto position = [&bar] { return SendMessageA(bar.hWnd(), PBM_GETPOS, 0, 0); };
    ASSERT_TRUE(SetWindowSubclass(bar.hWnd(), TimedPaint, 1, reinterpret_cast<DWORD_PTR>(&clock)));
    bar.Max(100);
    Pump();
    clock.paint = 7ms;
    const int before = clock.paints;

    bar.Value(1);
    bar.Refresh();
    EXPECT_EQ(clock.paints, before + 1);  // without the message loop
    EXPECT_EQ(position(), 1);

    clock.now += 20ms;  // past the screen's interval, not past the paint's share
    bar.Value(2);
    bar.Refresh();
    EXPECT_EQ(clock.paints, before + 1);
    EXPECT_EQ(position(), 1);

    clock.now += 120ms;  // 147 ms after the first paint began
    bar.Value(3);
    bar.Refresh();
    EXPECT_EQ(clock.paints, before + 2);
    EXPECT_EQ(position(), 3);

    bar.Value(4);
    bar.Refresh();  // too soon
    Pump();
    EXPECT_EQ(position(), 4);
    RemoveWindowSubclass(bar.hWnd(), TimedPaint, 1);
}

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

namespace {

// The grid's own rules as the documentation of the list view states them,
// checked against our handling of fake notices, and the window's layout at
// another resolution.
class Win32Grid : public Win32Window {
protected:
    void Fill(const std::vector<std::string>& names) {
        auto& items = window.listFiles().ListItems();
        items.Clear();
        for (const std::string& name : names) items.Add("", name);
        Pump();
    }
    // What the window answers to LVN_ODFINDITEM, the same in both forms of
    // the record: the text in the code page (A) or in UTF-16 (W).
    LRESULT Find(const char* text, UINT flags, int start) {
        NMLVFINDITEMA narrow{};
        narrow.hdr = {window.listFiles().hWnd(), frmTestFileSearch::kGridId, static_cast<UINT>(LVN_ODFINDITEMA)};
        narrow.iStart = start;
        narrow.lvfi.flags = flags;
        narrow.lvfi.psz = text;
        const std::wstring wideText = platform::win32::Widen(text);
        NMLVFINDITEMW wide{};
        wide.hdr = {window.listFiles().hWnd(), frmTestFileSearch::kGridId, static_cast<UINT>(LVN_ODFINDITEMW)};
        wide.iStart = start;
        wide.lvfi.flags = flags;
        wide.lvfi.psz = wideText.c_str();
        const LRESULT found = Notify(narrow.hdr);
        EXPECT_EQ(Notify(wide.hdr), found) << "the UTF-16 record";
        return found;
    }
    LRESULT Notify(NMHDR& notice) {
        return SendMessageA(window.hWnd(), WM_NOTIFY, notice.idFrom, reinterpret_cast<LPARAM>(&notice));
    }
    HWND Grid() { return window.listFiles().hWnd(); }
    static std::vector<std::string> Entries(HMENU menu) {
        std::vector<std::string> entries;
        for (int at = 0; at < GetMenuItemCount(menu); ++at) {
            char text[80] = {};
            if (GetMenuStringA(menu, static_cast<UINT>(at), text, sizeof text, MF_BYPOSITION) == 0) continue;
            const bool grey = (GetMenuState(menu, static_cast<UINT>(at), MF_BYPOSITION) & MF_GRAYED) != 0;
            entries.push_back(std::string(text) + (grey ? " (off)" : ""));
        }
        return entries;
    }
};

// Typing in the grid: the first cell begins with the text typed, whatever
// the letter case, from the start item on, round again with LVFI_WRAP.
TEST_F(Win32Grid, TypingFindsTheRowWhoseNameBeginsWithTheText) {
    Fill({"apple", "Banana", "berry", "cherry", "\xC3\x84rger"});  // Ärger
    constexpr UINT kTyped = LVFI_STRING | LVFI_PARTIAL | LVFI_WRAP;
    struct Case {
        const char* text;
        UINT flags;
        int start;
        LRESULT found;
    };
    const Case cases[] = {
        {"b", kTyped, 0, 1},
        {"B", kTyped, 2, 2},                          // the start item itself counts
        {"b", kTyped, 3, 1},                          // round to the top again
        {"b", LVFI_STRING | LVFI_PARTIAL, 3, -1},     // but not without LVFI_WRAP
        {"BANANA", LVFI_STRING, 0, 1},                // the whole text
        {"ban", LVFI_STRING, 0, -1},                  // the whole text only
        {"ber", ui::win32::kFindSubstring | LVFI_WRAP, 4, 2},
        {"\xC3\xA4r", kTyped, 0, 4},                  // ä finds Ä
        {"zebra", kTyped, 1, -1},
        {"a", kTyped, -1, 0},                         // no start item: from the top
        {"a", kTyped, 99, 0},
        {"a", LVFI_PARAM, 0, -1},                     // only texts are searched for
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.start));
        EXPECT_EQ(Find(c.text, c.flags, c.start), c.found);
    }
    window.listFiles().SortBy(0);
    window.listFiles().SortBy(0);  // down: Ärger, cherry, berry, Banana, apple
    EXPECT_EQ(Find("b", kTyped, 0), 2);  // the place shown, not the row added
}

// Mended: typing in the grid went to the first row, as the control sent
// its UTF-16 notice and the window answered only the other. Here the real
// list view sends what it sends: for the keys typed into it, for
// LVM_FINDITEM and for the text of a cell, all in the form the window chose
// (WM_NOTIFYFORMAT: UTF-16 for the grid, the default for other controls).
TEST_F(Win32Grid, TheControlsOwnNoticesFindRowsAndFetchWholeTexts) {
    std::string wideName;  // 100 characters of three bytes each: more bytes than the buffer has units
    for (int i = 0; i < 100; ++i) wideName += "\xE3\x81\x82";
    Fill({"apple", "Banana", "berry", "cherry", wideName});
    EXPECT_EQ(SendMessageA(Grid(), WM_NOTIFYFORMAT, reinterpret_cast<WPARAM>(window.hWnd()), NF_REQUERY), NFR_UNICODE);
    EXPECT_EQ(SendMessageA(window.hWnd(), WM_NOTIFYFORMAT, reinterpret_cast<WPARAM>(window.sbMain().hWnd()), NF_QUERY),
              NFR_ANSI);

    LVFINDINFOW wide{};
    wide.flags = LVFI_STRING | LVFI_PARTIAL;
    wide.psz = L"CH";
    EXPECT_EQ(SendMessageW(Grid(), LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&wide)), 3);
    LVFINDINFOA narrow{};
    narrow.flags = LVFI_STRING | LVFI_PARTIAL;
    narrow.psz = "ber";
    EXPECT_EQ(SendMessageA(Grid(), LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&narrow)), 2);

    SetFocus(Grid());
    SendMessageW(Grid(), WM_CHAR, L'c', 1);
    Pump();
    EXPECT_EQ(ListView_GetNextItem(Grid(), -1, LVNI_FOCUSED), 3);

    wchar_t text[128] = {};
    LVITEMW item{};
    item.pszText = text;
    item.cchTextMax = static_cast<int>(std::size(text));
    SendMessageW(Grid(), LVM_GETITEMTEXTW, 4, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(platform::win32::Narrow(text), wideName);
}

// Mended: a cell's text was cut at a byte count, which could split a
// character; a cut now falls before the character that does not fit.
TEST(Win32CellText, TextsAreCutBetweenCharacters) {
    const struct {
        std::string text;
        int size;
        std::string kept;
    } narrow[] = {
        {"abc", 10, "abc"},
        {"abc", 3, "ab"},
        {"a\xC3\xA9", 3, "a"},                  // é needs both bytes and the NUL
        {"a\xC3\xA9", 4, "a\xC3\xA9"},
        {"\xE2\x9C\x93\xE2\x9C\x93", 6, "\xE2\x9C\x93"},  // ✓✓: the second does not fit
        {"\xF0\x9F\x8E\xB5x", 4, ""},           // 🎵 of four bytes in room for three
        {"\xF0\x9F\x8E\xB5x", 5, "\xF0\x9F\x8E\xB5"},
        {"abc", 1, ""},
    };
    for (const auto& c : narrow) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.size));
        char field[16];
        std::fill(std::begin(field), std::end(field), '#');
        ui::win32::CopyCut(field, c.size, c.text);
        EXPECT_EQ(std::string(field), c.kept);
    }
    const struct {
        std::wstring text;
        int size;
        std::wstring kept;
    } wide[] = {
        {L"ab", 3, L"ab"},
        {L"a\xD83C\xDFB5", 3, L"a"},  // the pair of a character beyond U+FFFF stays together
        {L"a\xD83C\xDFB5", 4, L"a\xD83C\xDFB5"},
        {L"\x00E9\x00E9", 2, L"\x00E9"},
    };
    for (const auto& c : wide) {
        SCOPED_TRACE(c.size);
        wchar_t field[8];
        std::fill(std::begin(field), std::end(field), L'#');
        ui::win32::CopyCut(field, c.size, c.text);
        EXPECT_EQ(std::wstring(field), c.kept);
    }
    char untouched = '#';
    ui::win32::CopyCut(&untouched, 0, "abc");
    EXPECT_EQ(untouched, '#');
}

TEST_F(Win32Grid, ContextMenuListsEveryActionWithItsKeyAndRunsTheChoice) {
    testsupport::TempTree tree;
    for (const char* name : {"a.mp3", "b.mp3"}) tree.Add(name);
    const std::string drive = tree.MapDrive('T');
    testsupport::Win32SearchFront front;
    testsupport::DesktopRequests requests;
    front.UseDesktop(std::make_unique<testsupport::RecordingDesktop>(requests));
    front.Search(u"T:\\", u"*.mp3", false);
    ASSERT_EQ(front.ShownRows(), 2) << front.sbMain().SimpleText();
    HMENU idle = front.window.gridActions().MakeMenu();
    EXPECT_EQ(Entries(idle), (std::vector<std::string>{"&Open\tEnter (off)", "Show in &Folder\tCtrl+Enter (off)",
                                                        "&Copy\tCtrl+C (off)", "Copy as &Table\tCtrl+Shift+C (off)",
                                                        "&Sort By"}));
    EXPECT_EQ(Entries(GetSubMenu(idle, 6)),
              (std::vector<std::string>{"Filename\tCtrl+1", "FilePath\tCtrl+2", "FileSize\tCtrl+3",
                                        "Last Updated\tCtrl+4", "Created\tCtrl+5"}));
    DestroyMenu(idle);

    // From the keyboard's menu key: nothing without a selection.
    const LPARAM fromKeys = MAKELPARAM(-1, -1);
    SendMessageA(front.window.hWnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(front.Grid()), fromKeys);
    EXPECT_TRUE(front.menus.empty());
    front.Select({1});
    ASSERT_EQ(front.window.listFiles().SelectedOffsets().size(), 1U);
    front.menuChoice = ui::win32::GridActions::kCopyTable;
    SendMessageA(front.window.hWnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(front.Grid()), fromKeys);
    ASSERT_EQ(front.menus.size(), 1U);
    EXPECT_EQ(front.Copied().text.rfind("Filename\tFilePath\tFileSize\tLast Updated\tCreated\r\nb.mp3\t", 0), 0U);
    front.menuChoice = ui::win32::GridActions::kSortFirst + 0;
    SendMessageA(front.window.hWnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(front.Grid()), fromKeys);
    EXPECT_EQ(front.SortShown(), (ui::GridSort{0, false}));
}

// CF_HDROP as its documentation lays it out: DROPFILES, then wide paths,
// each ended by a NUL, and one more NUL; read back with DragQueryFileW.
TEST_F(Win32Grid, ClipboardBlocksCarryNamesInUtf16) {
    const std::vector<std::string> paths = {"C:\\music\\\xC3\x9C" "ber.mp3", "C:\\a b\\\xE2\x9C\x93.txt"};
    HGLOBAL files = ui::win32::FileListBlock(paths);
    const auto* header = static_cast<const DROPFILES*>(GlobalLock(files));
    EXPECT_EQ(header->pFiles, sizeof(DROPFILES));
    EXPECT_TRUE(header->fWide);
    GlobalUnlock(files);
    EXPECT_EQ(ui::win32::FilesOfBlock(files), paths);
    GlobalFree(files);
    HGLOBAL text = ui::win32::UnicodeTextBlock("\xC3\x9C" "ber\r\nx");
    EXPECT_EQ(Text(text), "\xC3\x9C" "ber\r\nx");
    GlobalFree(text);
}

// A drag ends as the documentation of IDropSource says: dropped when "the
// key that started the drag-and-drop operation has been released", whatever
// the other button does (mended: it waited for both), cancelled on Escape;
// only files and text go.
TEST_F(Win32Grid, DragDataAndDropSourceFollowTheOleRules) {
    const struct {
        DWORD button, keys;
        BOOL escape;
        HRESULT answer;
    } cases[] = {
        {MK_LBUTTON, MK_LBUTTON, 0, S_OK},
        {MK_LBUTTON, MK_LBUTTON | MK_RBUTTON | MK_CONTROL, 0, S_OK},
        {MK_LBUTTON, MK_RBUTTON, 0, DRAGDROP_S_DROP},  // left let go, right still down
        {MK_LBUTTON, MK_CONTROL, 0, DRAGDROP_S_DROP},
        {MK_LBUTTON, MK_LBUTTON, 1, DRAGDROP_S_CANCEL},
        {MK_RBUTTON, MK_RBUTTON | MK_SHIFT, 0, S_OK},
        {MK_RBUTTON, MK_LBUTTON, 0, DRAGDROP_S_DROP},
        {MK_RBUTTON, 0, 1, DRAGDROP_S_CANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.button) + " " + std::to_string(c.keys));
        auto* source = new ui::win32::DropSource(c.button);
        EXPECT_EQ(source->QueryContinueDrag(c.escape, c.keys), c.answer);
        source->Release();
    }

    auto* data = new ui::win32::FileDataObject({"C:\\a.mp3"}, "C:\\a.mp3");
    FORMATETC ansi{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    FORMATETC files{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    FORMATETC inFile{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_FILE};
    EXPECT_EQ(data->QueryGetData(&files), S_OK);
    EXPECT_EQ(data->QueryGetData(&ansi), DV_E_FORMATETC);
    EXPECT_EQ(data->QueryGetData(&inFile), DV_E_FORMATETC);
    IEnumFORMATETC* formats = nullptr;
    ASSERT_EQ(data->EnumFormatEtc(DATADIR_GET, &formats), S_OK);
    FORMATETC listed[4] = {};
    ULONG count = 0;
    formats->Next(4, listed, &count);
    formats->Release();
    ASSERT_EQ(count, 2U);
    EXPECT_EQ(listed[0].cfFormat, CF_HDROP);
    EXPECT_EQ(listed[1].cfFormat, CF_UNICODETEXT);
    EXPECT_EQ(Offered(data, DROPEFFECT_COPY).files, std::vector<std::string>{"C:\\a.mp3"});
    data->Release();
}

// WM_DPICHANGED as the system sends it: the new resolution in wParam, the
// suggested window rectangle in lParam. Wine on one screen never sends it;
// the test does.
TEST_F(Win32Grid, ANewResolutionLaysTheWindowOutAgain) {
    const auto fontHeight = [](HWND control) {
        LOGFONTA font{};
        GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof font, &font);
        return font.lfHeight;
    };
    ResizeClient(400, 320);  // room to grow by half on the smallest test screen
    RECT outer;
    GetWindowRect(window.hWnd(), &outer);
    RECT suggested{outer.left, outer.top, outer.left + 3 * (outer.right - outer.left) / 2,
                   outer.top + 3 * (outer.bottom - outer.top) / 2};
    SendMessageA(window.hWnd(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    Pump();
    tpp = 10;
    EXPECT_EQ(window.TwipsPerPixel(), 10.0);
    RECT now;
    GetWindowRect(window.hWnd(), &now);
    EXPECT_EQ(Rect(now), Rect(suggested));
    EXPECT_EQ(Rect(Inner(window.txtFileSpec().hWnd())), Rect(Twips(1020, 90, 2985, 345)));
    EXPECT_EQ(Rect(Inner(window.cmdSearch())), Rect(Twips(4200, 120, 855, 675)));
    EXPECT_EQ(Rect(Inner(window.picTitle().hWnd())), Rect(Twips(0, 0, 9045, 375)));
    EXPECT_EQ(Rect(Inner(window.listFiles().hWnd())), Rect(ExpectedGrid()));
    EXPECT_EQ(fontHeight(window.txtPath().hWnd()), -17);   // 8.25 points at 144 dots an inch
    EXPECT_EQ(fontHeight(window.lblTitle().hWnd()), -23);  // 11.25 points
    EXPECT_EQ(ListView_GetColumnWidth(window.listFiles().hWnd(), 0), 144);

    SendMessageA(window.hWnd(), WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&outer));
    Pump();
    tpp = 15;
    EXPECT_EQ(Rect(Inner(window.txtFileSpec().hWnd())), Rect(Twips(1020, 90, 2985, 345)));
    EXPECT_EQ(fontHeight(window.txtPath().hWnd()), -11);
    EXPECT_EQ(ListView_GetColumnWidth(window.listFiles().hWnd(), 0), 96);
}

// A caption wider than its design grows on one line toward its free side:
// the right-aligned labels keep their right edges, the check box and the
// title their left ones; none wraps at any resolution.
TEST_F(Win32Grid, CaptionsStayWholeOnOneLine) {
    const auto oneLine = [](HWND control) {
        char text[80] = {};
        GetWindowTextA(control, text, sizeof text);
        RECT client;
        GetClientRect(control, &client);
        HDC dc = GetDC(control);
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0)));
        RECT wrapped = client, single = client;
        DrawTextA(dc, text, -1, &wrapped, DT_CALCRECT | DT_WORDBREAK);
        DrawTextA(dc, text, -1, &single, DT_CALCRECT | DT_SINGLELINE);
        ReleaseDC(control, dc);
        return wrapped.bottom == single.bottom && single.right <= client.right;
    };
    for (const UINT dpi : {96U, 144U}) {
        SCOPED_TRACE(dpi);
        RECT outer;
        GetWindowRect(window.hWnd(), &outer);
        SendMessageA(window.hWnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&outer));
        tpp = 1440.0 / dpi;
        for (HWND label : {window.lblSearchFor(), window.lblLookIn(), window.lblTitle().hWnd()})
            EXPECT_TRUE(oneLine(label));
        EXPECT_GE(Inner(window.chkSubDirs().hWnd()).right - Inner(window.chkSubDirs().hWnd()).left,
                  ui::win32::CaptionSize(window.chkSubDirs().hWnd()).cx + GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi));
        // The right edge stays, unless the panel's edge stops the label first.
        for (const auto& [label, right] : {std::pair{window.lblSearchFor(), Px(60) + Px(915)},
                                           std::pair{window.lblLookIn(), Px(360) + Px(585)}}) {
            const RECT placed = Inner(label);
            EXPECT_TRUE(placed.right == right || (placed.left == 0 && placed.right > right)) << Rect(placed);
        }
        EXPECT_EQ(Inner(window.chkSubDirs().hWnd()).left, Px(1020));
    }
}

// Every class the window makes is one that the classes we register cover.
TEST_F(Win32Grid, TheControlClassesRegisteredCoverEveryControlMade) {
    const std::vector<std::pair<std::string, DWORD>> covers = {
        {"SysListView32", ICC_LISTVIEW_CLASSES}, {"SysHeader32", ICC_LISTVIEW_CLASSES},
        {"msctls_progress32", ICC_PROGRESS_CLASS}, {"msctls_statusbar32", ICC_BAR_CLASSES},
        {"tooltips_class32", ICC_BAR_CLASSES},     {"Button", ICC_STANDARD_CLASSES},
        {"Edit", ICC_STANDARD_CLASSES},            {"Static", ICC_STANDARD_CLASSES},
        {"TarnwickHolder", 0},
    };
    std::vector<std::string> classes;
    EnumChildWindows(
        window.hWnd(),
        [](HWND child, LPARAM out) -> BOOL {
            char name[64] = {};
            GetClassNameA(child, name, sizeof name);
            reinterpret_cast<std::vector<std::string>*>(out)->push_back(name);
            return 1;  // on to the next
        },
        reinterpret_cast<LPARAM>(&classes));
    for (const std::string& name : classes) {
        SCOPED_TRACE(name);
        const auto cover = std::find_if(covers.begin(), covers.end(), [&](const auto& c) {
            return lstrcmpiA(c.first.c_str(), name.c_str()) == 0;
        });
        ASSERT_NE(cover, covers.end());
        EXPECT_EQ(ui::win32::kControlClasses & cover->second, cover->second);
    }
}

TEST(Win32Notices, TheCodePageNoticeOnlyWhereUtf8WasIgnored) {
    EXPECT_EQ(ui::win32::CodePageNotice(CP_UTF8), "");
    const std::string notice = ui::win32::CodePageNotice(1252);
    EXPECT_NE(notice.find("1252"), std::string::npos);
    EXPECT_NE(notice.find("UTF-8"), std::string::npos);
    // The tests' own manifest asks for UTF-8, as the program's does.
    EXPECT_EQ(GetACP(), static_cast<UINT>(CP_UTF8));
}

// The system's words end the status line's sentence: one line, one full stop.
TEST(Win32Notices, SystemMessagesAreOneSentence) {
    for (const DWORD error : {DWORD{ERROR_FILE_NOT_FOUND}, DWORD{ERROR_NO_ASSOCIATION}, DWORD{0xDEADBEEF}}) {
        SCOPED_TRACE(error);
        const std::string text = ui::win32::SystemMessage(error, "a.mp3");
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(text.back(), '.');
    }
}

// Mended: opening a text file named bad.exe said "Bad EXE format for %1."
// The system's own message of ERROR_BAD_EXE_FORMAT holds an insert; it is
// filled with the file's name, or taken out when there is none.
TEST(Win32Notices, SystemMessagesNameTheFileInTheirInserts) {
    const std::string filled = ui::win32::SystemMessage(ERROR_BAD_EXE_FORMAT, "bad.exe");
    EXPECT_NE(filled.find("bad.exe"), std::string::npos) << filled;
    EXPECT_EQ(filled.find('%'), std::string::npos) << filled;
    const std::string bare = ui::win32::SystemMessage(ERROR_BAD_EXE_FORMAT, "");
    EXPECT_EQ(bare.find('%'), std::string::npos) << bare;
    EXPECT_NE(bare.front(), ' ');
}

// Another window, on a thread of its own, holding the clipboard open until
// let go, as another program would.
class ClipboardHolder {
public:
    ClipboardHolder()
        : ready_(CreateEventA(nullptr, 1, 0, nullptr)),
          letGo_(CreateEventA(nullptr, 1, 0, nullptr)),
          thread_(CreateThread(nullptr, 0, Hold, this, 0, nullptr)) {
        WaitForSingleObject(ready_, INFINITE);
    }
    ~ClipboardHolder() {
        LetGo();
        for (HANDLE handle : {ready_, letGo_, thread_}) CloseHandle(handle);
    }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;
    bool Holding() const { return holding_; }
    void LetGo() {
        SetEvent(letGo_);
        WaitForSingleObject(thread_, INFINITE);
    }

private:
    static DWORD WINAPI Hold(void* self) {
        auto* holder = static_cast<ClipboardHolder*>(self);
        const HWND window =
            CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        holder->holding_ = OpenClipboard(window) != 0;
        SetEvent(holder->ready_);
        WaitForSingleObject(holder->letGo_, INFINITE);
        if (holder->holding_) CloseClipboard();
        DestroyWindow(window);
        return 0;
    }

    HANDLE ready_, letGo_, thread_;
    bool holding_ = false;
};

// A window searched over a.mp3 and b.mp3 on T:, its desktop recorded.
class Win32Actions : public ::testing::Test {
protected:
    Win32Actions() {
        front.UseDesktop(std::make_unique<testsupport::RecordingDesktop>(requests));
        front.Search(u"T:\\", u"*.mp3", false);
        front.Select({0});
    }
    std::string Status() { return front.sbMain().SimpleText(); }

    testsupport::TempTree tree{"a.mp3", "b.mp3"};
    std::string drive = tree.MapDrive('T');
    testsupport::Win32SearchFront front;
    testsupport::DesktopRequests requests;
};

TEST_F(Win32Actions, ADragBegunWithEitherButtonEndsWithThatButton) {
    const std::vector<std::string> a = {front.ShownFolder(tree, "a.mp3")};
    EXPECT_EQ(front.DraggedWith(static_cast<UINT>(LVN_BEGINRDRAG)).files, a);
    EXPECT_EQ(front.dragButton, static_cast<DWORD>(MK_RBUTTON));
    EXPECT_EQ(front.Dragged().files, a);
    EXPECT_EQ(front.dragButton, static_cast<DWORD>(MK_LBUTTON));
}

// "OpenClipboard fails if another window has the clipboard open": a copy
// asks again for a moment, then says so instead of failing silently.
TEST_F(Win32Actions, ACopyWaitsForAHeldClipboardAMomentThenSaysSo) {
    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.Holding());
        front.PressKey('C', testsupport::SearchFront::kCtrl);
        EXPECT_EQ(Status(), "Cannot copy: another program holds the clipboard open. Try again in a moment.");
    }
    ClipboardHolder holder;  // let go after the first try: a later one succeeds
    int pauses = 0;
    const ui::win32::ClipboardResult put = ui::win32::PutOnClipboard(
        front.window.hWnd(), {{CF_UNICODETEXT, ui::win32::UnicodeTextBlock("x")}}, [&] {
            if (++pauses == 1) holder.LetGo();
        });
    EXPECT_EQ(put, ui::win32::ClipboardResult::kPut);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(front.Copied().text, "x");
}

// The shell as the desktop asks it, recorded; COM starts or fails as told.
struct ShellRecord {
    HRESULT start = S_OK;
    std::wstring shortForm;
    std::vector<std::wstring> opened, shown;
    bool stopped = false;
    ui::win32::ShellCalls Calls() {
        return {[this] { return start; }, [this] { stopped = true; },
                [this](const std::wstring& path) {
                    opened.push_back(path);
                    return DWORD{0};
                },
                [this](const std::wstring& path) {
                    shown.push_back(path);
                    return S_OK;
                },
                [this](const std::wstring&) { return shortForm; }};
    }
};

// ShellExecuteExW and SHOpenFolderAndSelectItems want COM on the thread:
// when it did not start, the actions say so and the shell is never called.
TEST_F(Win32Actions, WithoutComTheActionsSaySoAndCallNoShell) {
    ShellRecord shell;
    shell.start = RPC_E_CHANGED_MODE;
    front.window.gridActions().UseDesktop(std::make_unique<ui::win32::ShellDesktop>(shell.Calls()));
    const std::string why = "the shell cannot be asked, as COM did not start: ";
    front.PressKey('\r', testsupport::SearchFront::kNoModifier);
    EXPECT_EQ(Status().rfind("Cannot open \"a.mp3\": " + why, 0), 0U) << Status();
    front.PressKey('\r', testsupport::SearchFront::kCtrl);
    EXPECT_EQ(Status().rfind("Cannot show \"a.mp3\": " + why, 0), 0U) << Status();
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_TRUE(shell.shown.empty());
    front.window.gridActions().UseDesktop(nullptr);
    EXPECT_FALSE(shell.stopped);  // nothing started, nothing to undo
}

// The shell takes paths of fewer than MAX_PATH characters; a longer one
// goes as its short form, and where the volume gives none that fits, the
// file is named as not handed over.
TEST(Win32Shell, PathsTooLongForTheShellGoAsTheirShortFormOrNotAtAll) {
    ShellRecord shell;
    shell.shortForm = L"C:\\LONGFO~1\\a.mp3";
    const std::wstring fits = L"C:\\" + std::wstring(MAX_PATH - 4, L'x');
    const std::wstring tooLong = fits + L"y";
    EXPECT_EQ(ui::win32::ShellPath(fits, shell.Calls()), fits);
    EXPECT_EQ(ui::win32::ShellPath(tooLong, shell.Calls()), shell.shortForm);
    {
        ui::win32::ShellDesktop desktop(shell.Calls());
        std::string why;
        EXPECT_TRUE(desktop.Open(platform::win32::Narrow(tooLong), why));
        EXPECT_TRUE(desktop.ShowItem(platform::win32::Narrow(tooLong), why));
        EXPECT_EQ(shell.opened, std::vector<std::wstring>{shell.shortForm});
        EXPECT_EQ(shell.shown, std::vector<std::wstring>{shell.shortForm});
        for (const std::wstring& none : {std::wstring(), tooLong}) {  // none, or the long path given back
            shell.shortForm = none;
            EXPECT_FALSE(desktop.Open(platform::win32::Narrow(tooLong), why));
            EXPECT_EQ(why, "its full path of 260 characters is too long for the shell, and its volume gives no "
                           "short form of it.");
        }
        EXPECT_EQ(shell.opened.size(), 1U);
    }
    EXPECT_TRUE(shell.stopped);
}

// The system's own short form of a 410-character path fits and names the file.
TEST(Win32Shell, TheSystemsShortFormOfALongPathNamesTheFile) {
    testsupport::TempTree tree;
    std::string relative;
    while (tree.path(relative).string().size() < 380) relative += "a-folder-of-a-long-path/";
    relative += std::string(410 - tree.path(relative).string().size(), 'f');
    tree.Add(relative, "long");
    const std::wstring full = tree.path(relative).make_preferred().wstring();
    ASSERT_EQ(full.size(), 410U);
    const std::optional<std::wstring> shell = ui::win32::ShellPath(full, ui::win32::SystemShell());
    ASSERT_TRUE(shell.has_value());
    EXPECT_LT(shell->size(), static_cast<std::size_t>(MAX_PATH));
    WIN32_FILE_ATTRIBUTE_DATA facts{};
    ASSERT_TRUE(GetFileAttributesExW(shell->c_str(), GetFileExInfoStandard, &facts));
    EXPECT_EQ(facts.nFileSizeLow, 4U);
}

}  // namespace
