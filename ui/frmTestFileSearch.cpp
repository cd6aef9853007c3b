#include "ui/frmTestFileSearch.h"

#include <QLabel>
#include <QResizeEvent>
#include <string>

#include "app/mdlModes.h"
#include "ui/Twips.h"

frmTestFileSearch::frmTestFileSearch(QWidget* parent)
    : QWidget(parent), picTitle_(new QWidget(this)), lblTitle_(new QLabel(picTitle_)) {
    const double tpp = TwipsPerPixel();
    picTitle_->setAutoFillBackground(true);
    picTitle_->setGeometry(0, 0, ui::ToPixels(9045, tpp), ui::ToPixels(375, tpp));
    lblTitle_->setGeometry(ui::ToPixels(120, tpp), ui::ToPixels(60, tpp), ui::ToPixels(5835, tpp),
                           ui::ToPixels(240, tpp));
    lblTitle_->setStyleSheet("color: #FFFFFF; background: transparent;");
    resize(ui::ToPixels(8940, tpp), ui::ToPixels(8190, tpp));
}

double frmTestFileSearch::TwipsPerPixel() const { return ui::TwipsPerPixel(logicalDpiX()); }

void frmTestFileSearch::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutPass();
}

void frmTestFileSearch::LayoutPass() {
    mdlModes::InitAppInfo();
    const QString name = QString::fromStdString(mdlModes::gsAppName);
    setWindowTitle(name);
    lblTitle_->setText(name);
    QPalette palette = picTitle_->palette();
    palette.setColor(QPalette::Window, ui::ColorFromBGR(static_cast<std::uint32_t>(std::stol(mdlModes::gsTitleColor))));
    picTitle_->setPalette(palette);
}
