#include "ui/SearchWindow.h"

#include <cmath>
#include <string>

#include "ui/Design.h"
#include "ui/mdlModes.h"

namespace ui {

SearchWindow::SearchWindow(const SearchWindowControls& controls) : c_(controls) {
    for (const ColumnDesign& column : kColumns)
        c_.listFiles.AddColumn(column.key, column.header, column.width, column.alignment);
}

void SearchWindow::Form_Resize() {
    DockBars();
    LayoutPass();
}

// The progress bar and the status bar stay docked at the bottom edge.
void SearchWindow::DockBars() {
    const float width = c_.form.ScaleWidth();
    const float statusTop = c_.form.ScaleHeight() - kStatusHeight;
    c_.sbMain.Move(0, statusTop, width, kStatusHeight);
    c_.pbMain.Move(0, statusTop - kProgressHeight, width, kProgressHeight);
}

void SearchWindow::ShowIdentity() {
    mdlModes::InitAppInfo();
    c_.form.Caption(mdlModes::gsAppName);
    c_.lblTitle.Caption(mdlModes::gsAppName);
    c_.picTitle.BackColor(static_cast<std::uint32_t>(std::lround(std::stod(mdlModes::gsTitleColor))));
}

void SearchWindow::LayoutPass() {
    ShowIdentity();
    const float scaleWidth = c_.form.ScaleWidth();
    TwipsRect panel = c_.frmSearch.Bounds();
    c_.frmSearch.Move(panel.left, panel.top, scaleWidth, panel.height);
    panel = c_.frmSearch.Bounds();
    // Below 2905 twips of inner height the grid height comes out negative;
    // it is handed on as it is, and Move gives the grid the height 0. The
    // next pass at a larger size lays it out by the formula again.
    const float gridHeight = c_.form.ScaleHeight() - (panel.height + panel.top) - c_.pbMain.Bounds().height -
                             c_.sbMain.Bounds().height - kGridGap;
    c_.listFiles.Move(0, panel.height + panel.top, scaleWidth, gridHeight);
}

}  // namespace ui
