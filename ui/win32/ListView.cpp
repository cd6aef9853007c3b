#include "ui/win32/ListView.h"

#include "ui/Twips.h"
#include "ui/win32/CellText.h"

namespace ui::win32 {

ListView::ListView(HWND form, const TwipsRect& at, int id)
    : WindowControl(MakeControl(form, WC_LISTVIEWA, "",
                                WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | LVS_SINGLESEL, at, id,
                                WS_EX_CLIENTEDGE)),
      Deferred(form),
      items_(this) {
    ListView_SetExtendedListViewStyle(hWnd(), LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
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

void ListView::GetDispInfo(NMLVDISPINFOA& info) const {
    LVITEMA& item = info.item;
    if (!(item.mask & LVIF_TEXT) || item.pszText == nullptr || item.cchTextMax <= 0) return;
    item.pszText[0] = '\0';
    if (item.iItem < 0 || item.iItem >= published_ || item.iSubItem < 0) return;
    const Row& row = RowAt(static_cast<std::size_t>(item.iItem));
    const auto column = static_cast<std::size_t>(item.iSubItem);
    if (column > row.cells.size()) return;
    const std::string text = column == 0 ? row.text : CellText(row.cells[column - 1]);
    lstrcpynA(item.pszText, text.c_str(), item.cchTextMax);
}

void ListView::RowAdded(std::size_t) { Post(); }

void ListView::CellAdded(std::size_t row, std::size_t) {
    if (static_cast<int>(row) < published_)
        SendMessageA(hWnd(), LVM_REDRAWITEMS, static_cast<WPARAM>(row), static_cast<LPARAM>(row));
}

void ListView::AfterClear() {
    published_ = 0;
    SendMessageA(hWnd(), LVM_SETITEMCOUNT, 0, 0);
}

void ListView::RunLater() {
    const int count = static_cast<int>(RowCount());
    if (count == published_) return;
    published_ = count;
    SendMessageA(hWnd(), LVM_SETITEMCOUNT, static_cast<WPARAM>(count), LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
}

}  // namespace ui::win32
