// The search window at a new resolution (a move to a monitor of another
// scale): every designed place, font and column width again, at the new
// twips per pixel.
#include "ui/Design.h"
#include "ui/win32/LabelFit.h"
#include "ui/win32/frmTestFileSearch.h"

using ui::win32::FitCaption;
using ui::win32::FreeSide;
using ui::win32::Place;

// Right-aligned labels grow to the left, away from their text boxes; the
// check box and the title to the right, where nothing lies. A label that
// still lies over a text box's edge stays visible: the boxes leave their
// siblings out of their painting.
void frmTestFileSearch::FitCaptions() {
    for (HWND box : {txtFileSpec_->hWnd(), txtPath_->hWnd()})
        SetWindowLongPtrA(box, GWL_STYLE, GetWindowLongPtrA(box, GWL_STYLE) | WS_CLIPSIBLINGS);
    FitCaption(lblSearchFor_, FreeSide::Left);
    FitCaption(lblLookIn_, FreeSide::Left);
    FitCaption(lblTitle_->hWnd(), FreeSide::Right);
    ui::win32::FitCheckBox(chkSubDirs_->hWnd());
}

// The panel's width, the grid and the bars follow in the layout pass.
void frmTestFileSearch::PlaceDesigned() {
    Place(picTitle_->hWnd(), ui::kTitleStripAt);
    Place(lblTitle_->hWnd(), ui::kTitleLabelAt);
    Place(frmSearch_->hWnd(), ui::kSearchPanelAt);
    Place(lblSearchFor_, ui::kSearchForAt);
    Place(lblLookIn_, ui::kLookInAt);
    Place(cmdSearch_, ui::kSearchAt);
    Place(txtFileSpec_->hWnd(), ui::kFileSpecAt);
    Place(chkSubDirs_->hWnd(), ui::kSubDirsAt);
    Place(txtPath_->hWnd(), ui::kPathAt);
}

// The suggested rectangle keeps the window the same size to the eye.
void frmTestFileSearch::ChangeDpi(UINT dpi, const RECT& suggested) {
    const UINT before = ui::win32::DpiOf(form_);
    ui::win32::SetWindowDpi(form_, dpi);
    PlaceDesigned();
    listFiles_->ScaleColumns(before, dpi);
    SetFonts();
    FitCaptions();
    SetIcons();
    SetWindowPos(form_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    logic_->Form_Resize();
}
