// What a user control draws with: its surface, the screen's metrics and
// DrawEdge. Each is an interface so that tests can put recorders in their
// place; the Qt implementations below are what a live control uses.
#pragma once

#include <QPainter>
#include <cstdint>
#include <exception>
#include <functional>

#include "controls/DrawEdge.h"

class QWidget;

namespace controls {

class ISurface {
public:
    virtual ~ISurface() = default;
    // Inner width and height in twips.
    virtual float ScaleWidth() = 0;
    virtual float ScaleHeight() = 0;
    // Clears the whole surface to its background colour.
    virtual void Cls() = 0;
    // A device context drawing on the surface in pixels.
    virtual HDC hDC() = 0;
    // A complete repaint, which delivers the Paint notification.
    virtual void Refresh() = 0;
};

class IScreen {
public:
    virtual ~IScreen() = default;
    virtual float TwipsPerPixelX() = 0;
    virtual float TwipsPerPixelY() = 0;
};

class IEdgeDrawer {
public:
    virtual ~IEdgeDrawer() = default;
    virtual api::BOOL DrawEdge(HDC hdc, api::RECT* qrc, std::uint32_t edge, std::uint32_t grfFlags) = 0;
};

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
