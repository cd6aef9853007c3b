// The report grid over the common controls' list view, in virtual mode: the
// control holds no rows, it asks for the text of each cell it draws, so a
// grid of a million rows costs no more to fill than the rows themselves.
// Rows appended while the message loop is held are made known to the
// control in one batch when it runs again. The view may be sorted by a
// column (ui/GridOrder.h): the control's item n is then the row at place n
// of that order, while the rows, their keys and positions stay.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/GridOrder.h"
#include "ui/ListItems.h"
#include "ui/win32/Controls.h"

namespace ui::win32 {

// LVFI_SUBSTRING (version 6 of the common controls), which the cross
// compiler's headers lack: the same as LVFI_PARTIAL.
inline constexpr UINT kFindSubstring = 0x0004;

// The grid's notices come in their UTF-16 form (the parent's answer to the
// list view's WM_NOTIFYFORMAT): the control keeps its texts in UTF-16 and
// counts its buffers in UTF-16 units, so a cell's text crosses once, by the
// layer's own conversion, and a name in a script of three bytes a character
// gets the whole buffer rather than a third of it. Both forms are answered
// all the same, as a control may send the other (Wine's type-ahead does).
inline constexpr LRESULT kNotifyFormat = NFR_UNICODE;

class ListView : public WindowControl<IListView>, private ListRows, private Deferred {
public:
    ListView(HWND form, const TwipsRect& at, int id);

    void AddColumn(const std::string& key, const std::string& header, float widthTwips,
                   ColumnAlignment alignment) override;
    ListItemCollection& ListItems() override { return items_; }
    const ListRows& Rows() const { return *this; }

    // The text of the cell the control asks for (LVN_GETDISPINFO), in
    // either form: which one the control sends follows the window's answer
    // to WM_NOTIFYFORMAT (kNotifyFormat).
    void GetDispInfo(NMLVDISPINFOA& info) const;
    void GetDispInfo(NMLVDISPINFOW& info) const;
    // Column widths from one resolution to another.
    void ScaleColumns(UINT from, UINT to);
    // Rows the control has been told of.
    int Published() const { return published_; }

    // The row (offset) the control shows as its item n.
    std::size_t OffsetAt(int item) const;
    // The selected rows (offsets), in the order shown.
    std::vector<std::size_t> SelectedOffsets() const;
    // The focused row when it is selected, else the first selected one.
    std::optional<std::size_t> CurrentOffset() const;

    GridSort Sort() const { return sort_; }
    // Sorts the view as a click on the column's header does; the selection
    // and the focus stay on their rows.
    void SortBy(int column);

    // The item whose first cell begins with the text typed (LVN_ODFINDITEM),
    // or -1.
    int FindItem(const NMLVFINDITEMA& find) const;
    int FindItem(const NMLVFINDITEMW& find) const;
    // The whole text of the cell under `at` (client point) when the column
    // cuts it off; empty otherwise (LVN_GETINFOTIP).
    std::string CutOffText(POINT at) const;
    void GetInfoTip(NMLVGETINFOTIPA& tip, POINT at) const;
    void GetInfoTip(NMLVGETINFOTIPW& tip, POINT at) const;

private:
    std::string CellTextAt(int item, int column) const;
    int FindText(UINT flags, const std::string& wanted, int from) const;
    void ShowOrder(std::vector<std::uint32_t> order);
    void ShowSortMark();
    void RowAdded(std::size_t offset) override;
    void CellAdded(std::size_t row, std::size_t cell) override;
    void AfterClear() override;
    void RunLater() override;

    ListItemCollection items_;
    int columns_ = 0;
    int published_ = 0;
    GridSort sort_;
    // Empty while the view shows the collection's order; else the row at
    // each place, and the place of each row.
    std::vector<std::uint32_t> order_;
    std::vector<std::uint32_t> place_;
};

}  // namespace ui::win32
