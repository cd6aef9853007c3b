// The frame's platform over Qt: the surface of a widget, the primary
// screen's metrics and our own DrawEdge in the widget's palette.
#pragma once

#include <QPainter>
#include <exception>
#include <functional>

#include "controls/Surface.h"
#include "controls/qt/DrawEdge.h"

class QWidget;

namespace controls {

// The surface of a widget. Qt lets a widget draw only inside its paint
// event, so Cls and hDC work while DeliverPaint runs and raise an error
// otherwise.
class WidgetSurface : public ISurface {
public:
    explicit WidgetSurface(QWidget& widget) : widget_(widget) {}

    float ScaleWidth() override;
    float ScaleHeight() override;
    void Cls() override;
    HDC hDC() override;
    // Repaints at once; an error of that paint is raised here.
    void Refresh() override;

    // Runs `paint` with `painter` as the device context. An error it raises
    // cannot cross Qt's event delivery: it is kept for Refresh to raise and
    // dropped when the window system asked for the paint.
    void DeliverPaint(QPainter& painter, const std::function<void()>& paint);

private:
    QPainter& ActivePainter();

    QWidget& widget_;
    DeviceContext context_{nullptr, {}};
    std::exception_ptr paintError_;
};

// Twips per pixel of the primary screen: 1440 / its logical resolution.
class QtScreen : public IScreen {
public:
    float TwipsPerPixelX() override;
    float TwipsPerPixelY() override;
};

class PaletteEdgeDrawer : public IEdgeDrawer {
public:
    api::BOOL DrawEdge(HDC hdc, api::RECT* qrc, std::uint32_t edge, std::uint32_t grfFlags) override {
        return controls::DrawEdge(hdc, qrc, edge, grfFlags);
    }
};

}  // namespace controls
