// The search window: title strip, search panel, results grid, progress bar
// and status bar. The window itself reacts to a change of its size (the
// layout pass) and a click of the Search button (the Search command); what
// the user does with the results (sort, open, copy, drag) belongs to the
// grid's view and its actions, and changes neither the rows nor their keys.
#pragma once

#include <QWidget>
#include <chrono>
#include <memory>

#include "fileclasses/colFiles.h"
#include "ui/GridActions.h"
#include "ui/ListView.h"
#include "ui/ProgressBar.h"
#include "ui/StatusBar.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

class frmTestFileSearch : public QWidget {
    Q_OBJECT

public:
    explicit frmTestFileSearch(QWidget* parent = nullptr);
    ~frmTestFileSearch() override;

    QWidget* picTitle() const { return picTitle_; }
    QLabel* lblTitle() const { return lblTitle_; }
    QFrame* frmSearch() const { return frmSearch_; }
    QLabel* lblSearchFor() const { return lblSearchFor_; }
    QLineEdit* txtFileSpec() const { return txtFileSpec_; }
    QLabel* lblLookIn() const { return lblLookIn_; }
    QLineEdit* txtPath() const { return txtPath_; }
    QCheckBox* chkSubDirs() const { return chkSubDirs_; }
    QToolButton* cmdSearch() const { return cmdSearch_; }
    ui::ListView& listFiles() { return listFiles_; }
    ui::ProgressBar& pbMain() { return pbMain_; }
    ui::StatusBar& sbMain() { return sbMain_; }
    // Open, show in folder, copy and drag of the grid's rows.
    ui::GridActions& gridActions() { return *gridActions_; }

    // The window's file collection; null until the first search makes it.
    const colFiles* cFiles() const { return cFiles_.get(); }

    // How long the last Search command spent searching and filling the grid.
    struct SearchTimes {
        std::chrono::steady_clock::duration search{}, grid{};
    };
    const SearchTimes& LastSearchTimes() const { return lastTimes_; }

    double TwipsPerPixel() const;
    // The inner area, in twips.
    float ScaleWidth() const;
    float ScaleHeight() const;

public slots:
    // The Search command: runs when the Search button is clicked.
    void cmdSearch_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void MakeTitleStrip();
    void MakeSearchPanel();
    void MakeGrid();
    void SetTabOrder();
    void DockBars();
    void LayoutPass();
    colFiles& Files();
    void FillGrid();
    std::string FileOfRow(std::size_t row) const;

    QWidget* picTitle_;
    QLabel* lblTitle_;
    QFrame* frmSearch_;
    QLabel* lblSearchFor_;
    QLineEdit* txtFileSpec_;
    QLabel* lblLookIn_;
    QLineEdit* txtPath_;
    QCheckBox* chkSubDirs_;
    QToolButton* cmdSearch_;
    ui::ListView listFiles_;
    ui::ProgressBar pbMain_;
    ui::StatusBar sbMain_;
    ui::GridActions* gridActions_;  // owned by the grid's view
    std::unique_ptr<colFiles> cFiles_;
    SearchTimes lastTimes_;
};
