// The report grid over the common controls' list view, in virtual mode: the
// control holds no rows, it asks for the text of each cell it draws, so a
// grid of a million rows costs no more to fill than the rows themselves.
// Rows appended while the message loop is held are made known to the
// control in one batch when it runs again.
#pragma once

#include "ui/ListItems.h"
#include "ui/win32/Controls.h"

namespace ui::win32 {

class ListView : public WindowControl<IListView>, private ListRows, private Deferred {
public:
    ListView(HWND form, const TwipsRect& at, int id);

    void AddColumn(const std::string& key, const std::string& header, float widthTwips,
                   ColumnAlignment alignment) override;
    ListItemCollection& ListItems() override { return items_; }

    // The text of the cell the control asks for (LVN_GETDISPINFO).
    void GetDispInfo(NMLVDISPINFOA& info) const;
    // Rows the control has been told of.
    int Published() const { return published_; }

private:
    void RowAdded(std::size_t offset) override;
    void CellAdded(std::size_t row, std::size_t cell) override;
    void AfterClear() override;
    void RunLater() override;

    ListItemCollection items_;
    int columns_ = 0;
    int published_ = 0;
};

}  // namespace ui::win32
