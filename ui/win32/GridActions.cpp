#include "ui/win32/GridActions.h"

#include <windowsx.h>

#include <iterator>

#include "ui/Design.h"
#include "ui/win32/Clipboard.h"
#include "ui/win32/DragData.h"

namespace ui::win32 {

namespace {

constexpr UINT_PTR kKeysId = 1;
// Windows' clipboard texts end their lines with CR LF.
constexpr std::string_view kLineEnd = "\r\n";

bool Held(int key) { return GetKeyState(key) < 0; }

void SelectAll(HWND grid) {
    LVITEMA all{};
    all.stateMask = LVIS_SELECTED;
    all.state = LVIS_SELECTED;
    SendMessageA(grid, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&all));
}

std::vector<std::string> Paths(const std::vector<ExportRow>& files) {
    std::vector<std::string> paths;
    for (const ExportRow& file : files) paths.push_back(file.hostPath);
    return paths;
}

std::vector<std::string> Headers() {
    std::vector<std::string> headers;
    for (const ColumnDesign& column : kColumns) headers.emplace_back(column.header);
    return headers;
}

}  // namespace

GridActions::GridActions(HWND form, ListView& grid, IStatusBar& status, GridCommands::FileOfRow fileOfRow)
    : form_(form),
      grid_(grid),
      status_(status),
      commands_(grid.Rows(), status, std::move(fileOfRow), [this]() -> DesktopServices& { return TheDesktop(); }) {
    SetWindowSubclass(grid_.hWnd(), GridProc, kKeysId, reinterpret_cast<DWORD_PTR>(this));
}

GridActions::~GridActions() { RemoveWindowSubclass(grid_.hWnd(), GridProc, kKeysId); }

// Where the mouse was when the message being handled was sent, in the
// grid's client coordinates.
POINT GridActions::MouseInGrid() const {
    const DWORD at = GetMessagePos();
    POINT point{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    ScreenToClient(grid_.hWnd(), &point);
    return point;
}

// Made at first use: COM and OLE start only when someone opens or drags.
Desktop& GridActions::TheDesktop() {
    if (!desktop_) desktop_ = std::make_unique<ShellDesktop>();
    return *desktop_;
}

bool GridActions::Notify(const NMHDR& notice, LRESULT& result) {
    result = 0;
    switch (notice.code) {
        case LVN_COLUMNCLICK:
            grid_.SortBy(reinterpret_cast<const NMLISTVIEW&>(notice).iSubItem);
            return true;
        case NM_DBLCLK: {
            const int item = reinterpret_cast<const NMITEMACTIVATE&>(notice).iItem;
            if (item >= 0 && item < grid_.Published()) commands_.Open({grid_.OffsetAt(item)});
            return true;
        }
        case LVN_BEGINDRAG:
            DragOut(MK_LBUTTON);
            return true;
        case LVN_BEGINRDRAG:
            DragOut(MK_RBUTTON);
            return true;
        case LVN_ODFINDITEMA:
            result = grid_.FindItem(reinterpret_cast<const NMLVFINDITEMA&>(notice));
            return true;
        case LVN_ODFINDITEMW:
            result = grid_.FindItem(reinterpret_cast<const NMLVFINDITEMW&>(notice));
            return true;
        case LVN_GETINFOTIPA:
            grid_.GetInfoTip(const_cast<NMLVGETINFOTIPA&>(reinterpret_cast<const NMLVGETINFOTIPA&>(notice)), MouseInGrid());
            return true;
        case LVN_GETINFOTIPW:
            grid_.GetInfoTip(const_cast<NMLVGETINFOTIPW&>(reinterpret_cast<const NMLVGETINFOTIPW&>(notice)), MouseInGrid());
            return true;
        default:
            return false;
    }
}

HMENU GridActions::MakeMenu() const {
    const UINT enabled = grid_.SelectedOffsets().empty() ? MF_GRAYED : MF_ENABLED;
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING | enabled, kOpen, "&Open\tEnter");
    AppendMenuA(menu, MF_STRING | enabled, kShow, "Show in &Folder\tCtrl+Enter");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING | enabled, kCopy, "&Copy\tCtrl+C");
    AppendMenuA(menu, MF_STRING | enabled, kCopyTable, "Copy as &Table\tCtrl+Shift+C");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    HMENU sort = CreatePopupMenu();
    for (UINT column = 0; column < std::size(kColumns); ++column) {
        const std::string entry = std::string(kColumns[column].header) + "\tCtrl+" + std::to_string(column + 1);
        AppendMenuA(sort, MF_STRING, kSortFirst + column, entry.c_str());
    }
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sort), "&Sort By");
    return menu;
}

// Over a row; from the keyboard's menu key, or a click beside the rows,
// under the current row, as long as something is selected.
void GridActions::ContextMenu(POINT at) {
    const bool fromKeys = at.x == -1 && at.y == -1;
    LVHITTESTINFO hit{};
    hit.pt = at;
    if (!fromKeys) ScreenToClient(grid_.hWnd(), &hit.pt);
    const bool overRow = !fromKeys && SendMessageA(grid_.hWnd(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) >= 0;
    if (!overRow) {
        if (grid_.SelectedOffsets().empty()) return;
        int current = static_cast<int>(SendMessageA(grid_.hWnd(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
        if (current < 0) current = 0;
        RECT row{};
        row.left = LVIR_BOUNDS;
        SendMessageA(grid_.hWnd(), LVM_GETITEMRECT, static_cast<WPARAM>(current), reinterpret_cast<LPARAM>(&row));
        at = {row.left, row.bottom};
        ClientToScreen(grid_.hWnd(), &at);
    }
    HMENU menu = MakeMenu();
    const UINT command = TheDesktop().TrackMenu(menu, form_, at);
    DestroyMenu(menu);
    Run(command);
}

void GridActions::Run(UINT command) {
    if (command == kOpen) commands_.Open(grid_.SelectedOffsets());
    if (command == kShow) ShowInFolder();
    if (command == kCopy) Copy();
    if (command == kCopyTable) CopyTable();
    if (command >= kSortFirst && command < kSortFirst + std::size(kColumns))
        grid_.SortBy(static_cast<int>(command - kSortFirst));
}

bool GridActions::Key(WPARAM key) {
    const bool ctrl = Held(VK_CONTROL);
    const bool shift = Held(VK_SHIFT);
    if (key == VK_RETURN) {
        Run(ctrl ? kShow : kOpen);
        return true;
    }
    if (!ctrl) return false;
    if (key == 'C') Run(shift ? kCopyTable : kCopy);
    else if (key >= '1' && key < '1' + std::size(kColumns)) Run(kSortFirst + static_cast<UINT>(key - '1'));
    else if (key == 'A') SelectAll(grid_.hWnd());
    else return false;
    return true;
}

// The current row, or the first selected one when the current row is not
// selected: one folder window, however many rows are selected.
void GridActions::ShowInFolder() {
    if (const std::optional<std::size_t> row = grid_.CurrentOffset()) commands_.Show(*row);
}

void GridActions::Copy() {
    const std::vector<ExportRow> files = commands_.Files(grid_.SelectedOffsets());
    if (files.empty()) return;
    Say(PutOnClipboard(form_, {{CF_UNICODETEXT, UnicodeTextBlock(PathLines(files, kLineEnd))},
                               {CF_HDROP, FileListBlock(Paths(files))}}));
}

void GridActions::CopyTable() {
    const std::vector<ExportRow> files = commands_.Files(grid_.SelectedOffsets());
    if (files.empty()) return;
    Say(PutOnClipboard(form_, {{CF_UNICODETEXT, UnicodeTextBlock(TableText(Headers(), files, kLineEnd))}}));
}

// A copy that worked says nothing: the status line keeps what it said.
void GridActions::Say(ClipboardResult copied) {
    if (copied == ClipboardResult::kHeld)
        status_.SimpleText("Cannot copy: another program holds the clipboard open. Try again in a moment.");
    else if (copied == ClipboardResult::kRefused)
        status_.SimpleText("Cannot copy: the clipboard did not take the files.");
}

// Copy or link, never move: a move would delete the files the grid lists.
void GridActions::DragOut(DWORD button) {
    const std::vector<ExportRow> files = commands_.Files(grid_.SelectedOffsets());
    if (files.empty()) return;
    auto* data = new FileDataObject(Paths(files), PathLines(files, kLineEnd));
    TheDesktop().DragOut(data, DROPEFFECT_COPY | DROPEFFECT_LINK, button);
    data->Release();
}

// Enter reaches the grid past the dialog manager; the grid's keys do not
// reach the control's own handling, nor their characters its type-ahead.
LRESULT CALLBACK GridActions::GridProc(HWND grid, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR self) {
    auto* actions = reinterpret_cast<GridActions*>(self);
    switch (message) {
        case WM_GETDLGCODE: {
            const auto* asked = reinterpret_cast<const MSG*>(lParam);
            LRESULT code = DefSubclassProc(grid, message, wParam, lParam);
            if (asked != nullptr && asked->message == WM_KEYDOWN && asked->wParam == VK_RETURN) code |= DLGC_WANTMESSAGE;
            return code;
        }
        case WM_KEYDOWN:
            if (actions->Key(wParam)) return 0;
            break;
        case WM_CHAR:
            if (wParam == '\r' || wParam == '\n' || (Held(VK_CONTROL) && wParam < ' ')) return 0;
            break;
        default:
            break;
    }
    return DefSubclassProc(grid, message, wParam, lParam);
}

}  // namespace ui::win32
