// zantFrame over Qt: a widget that holds child widgets like any other and
// paints the frame's edge; what it paints and saves is controls::FrameLogic's.
#pragma once

#include <QVariant>
#include <QWidget>
#include <cstdint>

#include "controls/FrameLogic.h"
#include "controls/qt/SettingsPropertyBag.h"
#include "controls/qt/WidgetHostSite.h"
#include "controls/qt/WidgetSurface.h"

class zantFrame : public QWidget, public controls::FrameLogic {
    Q_OBJECT
    Q_PROPERTY(int BorderEdge READ BorderEdge WRITE SetBorderEdge)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_CLASSINFO("BorderStyle", "Returns/sets the border style for an object.")

public:
    // A new frame is etched (style 6), one pixel wide, on all four sides.
    explicit zantFrame(QWidget* parent = nullptr);

    // Always an empty value.
    QVariant GetRemoteReference() {
        FrameLogic::GetRemoteReference();
        return {};
    }
    QVariant Refresh() {
        FrameLogic::Refresh();
        return {};
    }

    zantFrame* RemoteReference() const { return static_cast<zantFrame*>(FrameLogic::RemoteReference()); }

signals:
    // The event raised on every resize notification.
    void Resize();
    // The Qt host's change notice: the named saved setting changed.
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void RaiseResize() override { emit Resize(); }
    controls::HostEntry Self() override { return controls::EntryOf(this); }
    controls::FrameLogic* ViewAsFrame(controls::HostEntry entry) override {
        return controls::ViewAs<zantFrame>(static_cast<QObject*>(entry));
    }

private:
    controls::WidgetSurface widgetSurface_{*this};
    controls::QtScreen qtScreen_;
    controls::PaletteEdgeDrawer paletteDrawer_;
    controls::WidgetHostSite widgetHostSite_;
};
