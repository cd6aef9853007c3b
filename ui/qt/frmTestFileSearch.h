// The search window over Qt widgets: title strip, search panel, results
// grid, progress bar and status bar, built from the window's design. What
// the window does is ui::SearchWindow's; this class hands it a change of
// size and a click of the Search button. What the user does with the
// results (sort, open, copy, drag) belongs to the grid's view and its
// actions, and changes neither the rows nor their keys.
#pragma once

#include <QWidget>
#include <optional>

#include "ui/SearchWindow.h"
#include "ui/qt/Controls.h"
#include "ui/qt/GridActions.h"
#include "ui/qt/InputHold.h"
#include "ui/qt/ListView.h"
#include "ui/qt/ProgressBar.h"
#include "ui/qt/StatusBar.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

class frmTestFileSearch : public QWidget, private ui::IForm {
    Q_OBJECT

public:
    explicit frmTestFileSearch(QWidget* parent = nullptr);
    ~frmTestFileSearch() override;

    QWidget* picTitle() const { return picTitle_.widget(); }
    QLabel* lblTitle() const { return lblTitle_.widget(); }
    QFrame* frmSearch() const { return frmSearch_; }
    QLabel* lblSearchFor() const { return lblSearchFor_; }
    QLineEdit* txtFileSpec() const { return txtFileSpec_.widget(); }
    QLabel* lblLookIn() const { return lblLookIn_; }
    QLineEdit* txtPath() const { return txtPath_.widget(); }
    QCheckBox* chkSubDirs() const { return chkSubDirs_.widget(); }
    QToolButton* cmdSearch() const { return cmdSearch_; }
    ui::ListView& listFiles() { return listFiles_; }
    ui::ProgressBar& pbMain() { return pbMain_; }
    ui::StatusBar& sbMain() { return sbMain_; }
    // Open, show in folder, copy and drag of the grid's rows.
    ui::GridActions& gridActions() { return *gridActions_; }

    // The window's file collection; null until the first search makes it.
    const colFiles* cFiles() const { return logic_->cFiles(); }
    const ui::SearchWindow::SearchTimes& LastSearchTimes() const { return logic_->LastSearchTimes(); }

    double TwipsPerPixel() const;
    // The inner area, in twips.
    float ScaleWidth() const override;
    float ScaleHeight() const override;

    // Start arguments: Look In and, when given, Files Named.
    void StartIn(const std::string& folder, const std::optional<std::string>& pattern) {
        logic_->StartIn(folder, pattern);
    }

public slots:
    // The Search command: runs when the Search button is clicked.
    void cmdSearch_Click() { logic_->cmdSearch_Click(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Caption(const std::string& text) override;
    void Busy(bool busy) override { busy ? hold_.Begin() : hold_.End(); }
    void PaintPending() override { hold_.Paint(); }
    void SetTabOrder();
    void AddGridActions();
    std::string FileOfRow(std::size_t row);

    ui::PictureBox picTitle_;
    ui::Label lblTitle_;
    QFrame* frmSearch_;
    ui::WidgetControl<ui::IControl, QFrame> searchPanel_;
    QLabel* lblSearchFor_;
    ui::TextBox txtFileSpec_;
    QLabel* lblLookIn_;
    ui::TextBox txtPath_;
    ui::CheckBox chkSubDirs_;
    QToolButton* cmdSearch_;
    ui::ListView listFiles_;
    ui::ProgressBar pbMain_;
    ui::StatusBar sbMain_;
    ui::GridActions* gridActions_ = nullptr;  // owned by the grid's view
    ui::InputHold hold_;
    std::optional<ui::SearchWindow> logic_;
};
