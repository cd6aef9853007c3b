// The window's controls over Qt widgets: each adapter holds its widget
// (owned by the widget's parent) and places it in twips within the parent's
// inner area.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <cstdint>
#include <string>

#include "ui/Controls.h"
#include "ui/Twips.h"
#include "ui/qt/CellText.h"

namespace ui {

// A colour of the form 0x00BBGGRR.
inline QColor ColorFromBGR(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

// Places a widget at twips within the inner area of its holder.
inline void Place(QWidget* widget, const TwipsRect& at) {
    const double tpp = TwipsPerPixel(widget->logicalDpiX());
    const QWidget* holder = widget->parentWidget();
    const QPoint origin = holder != nullptr ? holder->contentsRect().topLeft() : QPoint();
    widget->setGeometry(origin.x() + ToPixels(at.left, tpp), origin.y() + ToPixels(at.top, tpp),
                        ToPixels(at.width, tpp), ToPixels(at.height, tpp));
}

template <typename Interface, typename Widget>
class WidgetControl : public Interface {
public:
    explicit WidgetControl(Widget* widget) : widget_(widget) {}

    Widget* widget() const { return widget_; }

    TwipsRect Bounds() const override {
        const double tpp = TwipsPerPixel(widget_->logicalDpiX());
        const QWidget* holder = widget_->parentWidget();
        const QRect at = widget_->geometry().translated(holder != nullptr ? -holder->contentsRect().topLeft() : QPoint());
        return {static_cast<float>(at.x() * tpp), static_cast<float>(at.y() * tpp),
                static_cast<float>(at.width() * tpp), static_cast<float>(at.height() * tpp)};
    }
    void Move(float left, float top, float width, float height) override {
        Place(widget_, WithoutNegativeSize({left, top, width, height}));
    }

private:
    Widget* widget_;
};

class Label : public WidgetControl<ILabel, QLabel> {
public:
    using WidgetControl::WidgetControl;
    void Caption(const std::string& text) override { widget()->setText(FromLocal(text)); }
};

class TextBox : public WidgetControl<ITextBox, QLineEdit> {
public:
    using WidgetControl::WidgetControl;
    std::string Text() const override { return ToLocal(widget()->text()); }
    void Text(const std::string& text) override { widget()->setText(FromLocal(text)); }
};

class CheckBox : public WidgetControl<ICheckBox, QCheckBox> {
public:
    using WidgetControl::WidgetControl;
    bool Value() const override { return widget()->isChecked(); }
};

class PictureBox : public WidgetControl<IPictureBox, QWidget> {
public:
    explicit PictureBox(QWidget* widget) : WidgetControl(widget) { widget->setAutoFillBackground(true); }
    void BackColor(std::uint32_t bgr) override {
        QPalette palette = widget()->palette();
        palette.setColor(QPalette::Window, ColorFromBGR(bgr));
        widget()->setPalette(palette);
    }
};

}  // namespace ui
