#include "controls/qt/WidgetSurface.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <utility>

#include "controls/ControlError.h"
#include "platform/runtime/Twips.h"

namespace controls {

namespace {

float Twips(int pixels, int logicalDpi) { return static_cast<float>(pixels * rt::TwipsPerPixel(logicalDpi)); }

float TwipsPerPixel(qreal logicalDpi) { return static_cast<float>(rt::TwipsPerPixel(logicalDpi)); }

}  // namespace

float WidgetSurface::ScaleWidth() { return Twips(widget_.width(), widget_.logicalDpiX()); }

float WidgetSurface::ScaleHeight() { return Twips(widget_.height(), widget_.logicalDpiY()); }

void WidgetSurface::Cls() { ActivePainter().fillRect(widget_.rect(), widget_.palette().brush(widget_.backgroundRole())); }

HDC WidgetSurface::hDC() {
    ActivePainter();
    return &context_;
}

void WidgetSurface::Refresh() {
    paintError_ = nullptr;
    widget_.repaint();
    if (paintError_) std::rethrow_exception(std::exchange(paintError_, nullptr));
}

void WidgetSurface::DeliverPaint(QPainter& painter, const std::function<void()>& paint) {
    context_ = DeviceContext{&painter, widget_.palette()};
    try {
        paint();
    } catch (...) {
        paintError_ = std::current_exception();
    }
    context_.painter = nullptr;
}

QPainter& WidgetSurface::ActivePainter() {
    if (context_.painter == nullptr)
        throw ControlError(ErrorKind::NoDeviceContext, "the surface can be drawn on only while it paints");
    return *context_.painter;
}

float QtScreen::TwipsPerPixelX() { return TwipsPerPixel(QGuiApplication::primaryScreen()->logicalDotsPerInchX()); }

float QtScreen::TwipsPerPixelY() { return TwipsPerPixel(QGuiApplication::primaryScreen()->logicalDotsPerInchY()); }

}  // namespace controls
