// The search window over the system's controls: title strip, search panel,
// results grid, progress bar and status bar, built from the window's design.
// What the window does is ui::SearchWindow's; this class hands it a change
// of size and a click of the Search button.
#pragma once

#include <memory>
#include <optional>

#include "ui/SearchWindow.h"
#include "ui/win32/Controls.h"
#include "ui/win32/InputHold.h"
#include "ui/win32/GridActions.h"
#include "ui/win32/ListView.h"

class frmTestFileSearch : private ui::IForm {
public:
    // Control identifiers, none of them IDOK: Enter in a text box sends IDOK
    // to the window, which does nothing with it.
    enum : int { kSearchId = 101, kFileSpecId, kPathId, kSubDirsId, kGridId };

    frmTestFileSearch();
    ~frmTestFileSearch() override;
    frmTestFileSearch(const frmTestFileSearch&) = delete;
    frmTestFileSearch& operator=(const frmTestFileSearch&) = delete;

    HWND hWnd() const { return form_; }
    ui::win32::PictureBox& picTitle() { return *picTitle_; }
    ui::win32::Label& lblTitle() { return *lblTitle_; }
    ui::win32::PictureBox& frmSearch() { return *frmSearch_; }
    ui::win32::TextBox& txtFileSpec() { return *txtFileSpec_; }
    ui::win32::TextBox& txtPath() { return *txtPath_; }
    ui::win32::CheckBox& chkSubDirs() { return *chkSubDirs_; }
    HWND cmdSearch() const { return cmdSearch_; }
    HWND lblSearchFor() const { return lblSearchFor_; }
    HWND lblLookIn() const { return lblLookIn_; }
    ui::win32::ListView& listFiles() { return *listFiles_; }
    ui::win32::ProgressBar& pbMain() { return *pbMain_; }
    ui::win32::StatusBar& sbMain() { return *sbMain_; }
    // Open, show in folder, copy, sort and drag of the grid's rows.
    ui::win32::GridActions& gridActions() { return *gridActions_; }

    const colFiles* cFiles() const { return logic_->cFiles(); }
    const ui::SearchWindow::SearchTimes& LastSearchTimes() const { return logic_->LastSearchTimes(); }

    double TwipsPerPixel() const;
    // The inner area, in twips.
    float ScaleWidth() const override;
    float ScaleHeight() const override;

    // The Search command: runs when the Search button is clicked.
    void cmdSearch_Click() { logic_->cmdSearch_Click(); }
    // Start arguments: Look In and, when given, Files Named.
    void StartIn(const std::string& folder, const std::optional<std::string>& pattern) {
        logic_->StartIn(folder, pattern);
    }
    // Runs the Search command once the message loop takes over.
    void SearchLater() const;
    // Closing this window ends the message loop.
    void QuitOnClose() { quitOnClose_ = true; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Caption(const std::string& text) override { SetWindowTextA(form_, text.c_str()); }
    void Busy(bool busy) override { busy ? hold_.Begin() : hold_.End(); }
    void PaintPending() override { hold_.Paint(); }
    void MakeControls();
    void SetFonts();
    void SetIcons();
    void AddGridActions();
    void FitCaptions();
    void PlaceDesigned();
    // WM_DPICHANGED: everything laid out again at the new resolution.
    void ChangeDpi(UINT dpi, const RECT& suggested);
    std::string FileOfRow(std::size_t row);
    LRESULT GridNotice(const NMHDR& notice);

    HWND form_ = nullptr;
    HFONT panelFont_ = nullptr;
    HFONT titleFont_ = nullptr;
    HIMAGELIST buttonImage_ = nullptr;
    std::unique_ptr<ui::win32::PictureBox> picTitle_;
    std::unique_ptr<ui::win32::Label> lblTitle_;
    std::unique_ptr<ui::win32::ListView> listFiles_;
    std::unique_ptr<ui::win32::PictureBox> frmSearch_;
    HWND lblSearchFor_ = nullptr;
    HWND lblLookIn_ = nullptr;
    HWND cmdSearch_ = nullptr;
    std::unique_ptr<ui::win32::TextBox> txtFileSpec_;
    std::unique_ptr<ui::win32::CheckBox> chkSubDirs_;
    std::unique_ptr<ui::win32::TextBox> txtPath_;
    std::unique_ptr<ui::win32::ProgressBar> pbMain_;
    std::unique_ptr<ui::win32::StatusBar> sbMain_;
    std::optional<ui::SearchWindow> logic_;
    ui::win32::InputHold hold_;
    std::unique_ptr<ui::win32::GridActions> gridActions_;
    bool quitOnClose_ = false;
};
