// The search window: title strip, search panel, results grid, progress bar
// and status bar. Its layout pass runs on every resize.
#pragma once

#include <QWidget>

class QLabel;

class frmTestFileSearch : public QWidget {
    Q_OBJECT

public:
    explicit frmTestFileSearch(QWidget* parent = nullptr);

    QWidget* picTitle() const { return picTitle_; }
    QLabel* lblTitle() const { return lblTitle_; }
    double TwipsPerPixel() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutPass();

    QWidget* picTitle_;
    QLabel* lblTitle_;
};
