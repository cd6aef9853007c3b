#include "ui/win32/ListView.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/runtime/CaseFold.h"
#include "platform/win32/LongPath.h"
#include "ui/Twips.h"
#include "ui/win32/CellText.h"

namespace ui::win32 {

namespace {

constexpr UINT kAnyFindText = LVFI_STRING | LVFI_PARTIAL | kFindSubstring;

void SetState(HWND list, int item, UINT state, UINT mask) {
    LVITEMA change{};
    change.stateMask = mask;
    change.state = state;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&change));
}

int NextItem(HWND list, int after, UINT flags) {
    return static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(after), MAKELPARAM(flags, 0)));
}

}  // namespace

// Several rows may be selected, as every action works on a selection.
ListView::ListView(HWND form, const TwipsRect& at, int id)
    : WindowControl(MakeControl(form, WC_LISTVIEWA, "", WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS,
                                at, id, WS_EX_CLIENTEDGE)),
      Deferred(form),
      items_(this) {
    ListView_SetExtendedListViewStyle(hWnd(), LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_INFOTIP);
}

void ListView::AddColumn(const std::string&, const std::string& header, float widthTwips, ColumnAlignment alignment) {
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = alignment == ColumnAlignment::Right ? LVCFMT_RIGHT : LVCFMT_LEFT;
    column.cx = ToPixels(widthTwips, TwipsPerPixelOf(hWnd()));
    column.pszText = const_cast<char*>(header.c_str());
    column.iSubItem = columns_;
    SendMessageA(hWnd(), LVM_INSERTCOLUMNA, static_cast<WPARAM>(columns_), reinterpret_cast<LPARAM>(&column));
    ++columns_;
    CellsPerRow(static_cast<std::size_t>(columns_ - 1));
}

void ListView::ScaleColumns(UINT from, UINT to) {
    for (int column = 0; column < columns_; ++column) {
        const int width = static_cast<int>(SendMessageA(hWnd(), LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
        SendMessageA(hWnd(), LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column),
                     MulDiv(width, static_cast<int>(to), static_cast<int>(from)));
    }
}

std::size_t ListView::OffsetAt(int item) const {
    const auto place = static_cast<std::size_t>(item);
    return order_.empty() ? place : order_[place];
}

std::string ListView::CellTextAt(int item, int column) const {
    if (item < 0 || item >= published_ || column < 0) return {};
    const Row row = RowAt(OffsetAt(item));
    const auto at = static_cast<std::size_t>(column);
    if (at > row.cells.size()) return {};
    if (at == 0) return std::string(row.text);
    return CellText(row.cells[at - 1]);
}

void ListView::GetDispInfo(NMLVDISPINFOA& info) const {
    LVITEMA& item = info.item;
    if (!(item.mask & LVIF_TEXT) || item.pszText == nullptr) return;
    CopyCut(item.pszText, item.cchTextMax, CellTextAt(item.iItem, item.iSubItem));
}

void ListView::GetDispInfo(NMLVDISPINFOW& info) const {
    LVITEMW& item = info.item;
    if (!(item.mask & LVIF_TEXT) || item.pszText == nullptr) return;
    CopyCut(item.pszText, item.cchTextMax, platform::win32::Widen(CellTextAt(item.iItem, item.iSubItem)));
}

std::vector<std::size_t> ListView::SelectedOffsets() const {
    std::vector<std::size_t> offsets;
    for (int item = NextItem(hWnd(), -1, LVNI_SELECTED); item >= 0 && item < published_;
         item = NextItem(hWnd(), item, LVNI_SELECTED))
        offsets.push_back(OffsetAt(item));
    return offsets;
}

std::optional<std::size_t> ListView::CurrentOffset() const {
    const int focused = NextItem(hWnd(), -1, LVNI_FOCUSED);
    if (focused >= 0 && focused < published_ &&
        (SendMessageA(hWnd(), LVM_GETITEMSTATE, static_cast<WPARAM>(focused), LVIS_SELECTED) & LVIS_SELECTED) != 0)
        return OffsetAt(focused);
    const std::vector<std::size_t> selected = SelectedOffsets();
    if (selected.empty()) return std::nullopt;
    return selected.front();
}

void ListView::SortBy(int column) {
    if (column < 0 || column >= columns_) return;
    RunLater();  // every row in the control first
    sort_ = NextSort(sort_, column);
    ShowOrder(SortedOrder(Rows(), static_cast<std::size_t>(column), sort_.descending));
    ShowSortMark();
}

// The selection and the focus move with their rows.
void ListView::ShowOrder(std::vector<std::uint32_t> order) {
    const std::vector<std::size_t> selected = SelectedOffsets();
    const int focusedItem = NextItem(hWnd(), -1, LVNI_FOCUSED);
    const std::optional<std::size_t> focused =
        focusedItem >= 0 && focusedItem < published_ ? std::optional(OffsetAt(focusedItem)) : std::nullopt;
    order_ = std::move(order);
    place_.assign(order_.size(), 0);
    for (std::size_t at = 0; at < order_.size(); ++at) place_[order_[at]] = static_cast<std::uint32_t>(at);
    SetState(hWnd(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    for (const std::size_t offset : selected) SetState(hWnd(), static_cast<int>(place_[offset]), LVIS_SELECTED, LVIS_SELECTED);
    if (focused) SetState(hWnd(), static_cast<int>(place_[*focused]), LVIS_FOCUSED, LVIS_FOCUSED);
    InvalidateRect(hWnd(), nullptr, api::FALSE);
}

// The arrow on the sorted column's header, none on the others.
void ListView::ShowSortMark() {
    const auto header = reinterpret_cast<HWND>(SendMessageA(hWnd(), LVM_GETHEADER, 0, 0));
    for (int column = 0; column < columns_; ++column) {
        HDITEMA item{};
        item.mask = HDI_FORMAT;
        SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
        item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
        if (column == sort_.column) item.fmt |= sort_.descending ? HDF_SORTDOWN : HDF_SORTUP;
        SendMessageA(header, HDM_SETITEMA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
    }
}

// As the documentation of LVFINDINFO has it: the text compared without
// regard to case, whole (LVFI_STRING) or as the beginning (LVFI_PARTIAL,
// LVFI_SUBSTRING); from the start item on, and round from the top again
// with LVFI_WRAP. Only texts are searched for.
int ListView::FindItem(const NMLVFINDITEMA& find) const {
    if (find.lvfi.psz == nullptr) return -1;
    return FindText(find.lvfi.flags, find.lvfi.psz, find.iStart);
}

// The same record with the text in UTF-16 (LVFINDINFOW.psz).
int ListView::FindItem(const NMLVFINDITEMW& find) const {
    if (find.lvfi.psz == nullptr) return -1;
    return FindText(find.lvfi.flags, platform::win32::Narrow(find.lvfi.psz), find.iStart);
}

int ListView::FindText(UINT flags, const std::string& wanted, int from) const {
    if ((flags & kAnyFindText) == 0 || published_ == 0) return -1;
    const bool partial = (flags & (LVFI_PARTIAL | kFindSubstring)) != 0;
    const std::string typed = rt::FoldText(wanted);
    const int start = from >= 0 && from < published_ ? from : 0;
    const int span = (flags & LVFI_WRAP) != 0 ? published_ : published_ - start;
    for (int step = 0; step < span; ++step) {
        const int item = (start + step) % published_;
        const std::string text = rt::FoldText(CellTextAt(item, 0));
        if (partial ? text.starts_with(typed) : text == typed) return item;
    }
    return -1;
}

// Text shows inside the cell's label with a margin of about six pixels on
// each side.
std::string ListView::CutOffText(POINT at) const {
    LVHITTESTINFO hit{};
    hit.pt = at;
    if (SendMessageA(hWnd(), LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) < 0 || hit.iItem < 0) return {};
    const std::string text = CellTextAt(hit.iItem, hit.iSubItem);
    if (text.empty()) return {};
    RECT label{};
    label.top = hit.iSubItem;
    label.left = LVIR_LABEL;
    SendMessageA(hWnd(), LVM_GETSUBITEMRECT, static_cast<WPARAM>(hit.iItem), reinterpret_cast<LPARAM>(&label));
    const int width = static_cast<int>(SendMessageA(hWnd(), LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text.c_str())));
    const int margin = static_cast<int>(std::lround(6 / (TwipsPerPixelOf(hWnd()) / 15.0)));
    return width > label.right - label.left - 2 * margin ? text : std::string();
}

// The tip is the cell's whole text, and nothing for a cell that shows it all.
void ListView::GetInfoTip(NMLVGETINFOTIPA& tip, POINT at) const {
    if (tip.pszText != nullptr) CopyCut(tip.pszText, tip.cchTextMax, CutOffText(at));
}

void ListView::GetInfoTip(NMLVGETINFOTIPW& tip, POINT at) const {
    if (tip.pszText != nullptr) CopyCut(tip.pszText, tip.cchTextMax, platform::win32::Widen(CutOffText(at)));
}

// Rows added to a sorted view go at its end, as they were appended.
void ListView::RowAdded(std::size_t offset) {
    if (!order_.empty()) {
        place_.push_back(static_cast<std::uint32_t>(order_.size()));
        order_.push_back(static_cast<std::uint32_t>(offset));
    }
    Post();
}

void ListView::CellAdded(std::size_t row, std::size_t) {
    const std::size_t item = place_.empty() ? row : place_[row];
    if (static_cast<int>(item) < published_)
        SendMessageA(hWnd(), LVM_REDRAWITEMS, static_cast<WPARAM>(item), static_cast<LPARAM>(item));
}

// A fresh fill shows the collection's order, with no sort mark.
void ListView::AfterClear() {
    published_ = 0;
    order_.clear();
    place_.clear();
    sort_ = {};
    ShowSortMark();
    SendMessageA(hWnd(), LVM_SETITEMCOUNT, 0, 0);
}

void ListView::RunLater() {
    const int count = static_cast<int>(RowCount());
    if (count == published_) return;
    published_ = count;
    SendMessageA(hWnd(), LVM_SETITEMCOUNT, static_cast<WPARAM>(count), LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
}

}  // namespace ui::win32
