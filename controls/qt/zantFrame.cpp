#include "controls/qt/zantFrame.h"

#include <QPainter>

zantFrame::zantFrame(QWidget* parent)
    : QWidget(parent), widgetHostSite_(*this, [this](const QString& name) { emit PropertyChanged(name); }) {
    SetLivePlatform({&widgetSurface_, &qtScreen_, &paletteDrawer_, &widgetHostSite_});
    // A Qt widget has no host that announces its first placement: do it here.
    // Settings read later replace these values.
    UserControl_InitProperties();
}

void zantFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    widgetSurface_.DeliverPaint(painter, [this] { UserControl_Paint(); });
}

void zantFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UserControl_Resize();
}
