// zantFrame: a container that paints a three-dimensional edge of
// configurable style, sides and width around its inner area, and saves those
// three settings with its host. Place child widgets on it as on any widget.
#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <cstdint>

#include "controls/HostLink.h"
#include "controls/PropertyBag.h"
#include "controls/Surface.h"

class zantFrame : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int BorderEdge READ BorderEdge WRITE SetBorderEdge)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_CLASSINFO("BorderStyle", "Returns/sets the border style for an object.")

public:
    // A new frame is etched (style 6), one pixel wide, on all four sides.
    explicit zantFrame(QWidget* parent = nullptr);

    // ---- Public members, in slot order ---------------------------------------
    // Side and drawing flags, handed to DrawEdge unchanged (BF_*; 15 = all sides).
    std::int32_t BorderEdge() const { return mBorderEdge; }
    void SetBorderEdge(const std::int32_t& newEdge);
    // How many nested one-pixel insets are drawn.
    std::int32_t BorderWidth() const { return mBorderWidth; }
    void SetBorderWidth(std::int32_t newWidth);
    // Finds this control's entry in its host's control list and keeps it;
    // always returns an empty value.
    QVariant GetRemoteReference();
    // Repaints the whole surface; always returns an empty value.
    QVariant Refresh();
    // Edge style, handed to DrawEdge unchanged (BDR_*, EDGE_*; 6 = etched).
    std::int32_t BorderStyle() const { return mBorderStyle; }
    void SetBorderStyle(std::int32_t New_BorderStyle);

    // ---- Notifications from the host -------------------------------------------
    // First placement, no saved settings: etched, width 1, all sides.
    void UserControl_InitProperties();
    void UserControl_ReadProperties(controls::IPropertyBag& propBag);
    void UserControl_WriteProperties(controls::IPropertyBag& propBag);
    void UserControl_Paint();
    void UserControl_Resize();

    // ---- The platform under the control; Qt's unless replaced (not owned) ------
    void SetSurface(controls::ISurface* surface) { surface_ = surface ? surface : &widgetSurface_; }
    void SetScreen(controls::IScreen* screen) { screen_ = screen ? screen : &qtScreen_; }
    void SetEdgeDrawer(controls::IEdgeDrawer* drawer) { edgeDrawer_ = drawer ? drawer : &paletteDrawer_; }
    void SetHostSite(controls::IHostSite* site) { hostSite_ = site ? site : &widgetHostSite_; }

    // What GetRemoteReference last stored; null before that or once it is gone.
    zantFrame* RemoteReference() const { return mRemoteRef.data(); }

signals:
    // The event raised on every resize notification.
    void Resize();
    // The Qt host's change notice: the named saved setting changed.
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetProperty(std::int32_t& member, std::int32_t value, const char* name);
    void PaintEdges();
    void DrawInset(std::int32_t inset, std::int32_t width, std::int32_t height);

    std::int32_t mBorderStyle = 0;
    // A guarded pointer, not an owning one: the entry is the control itself,
    // and holding it must not keep the control alive.
    QPointer<zantFrame> mRemoteRef;
    std::int32_t mBorderWidth = 0;
    std::int32_t mBorderEdge = 0;
    bool bPainting = false;

    controls::WidgetSurface widgetSurface_{*this};
    controls::QtScreen qtScreen_;
    controls::PaletteEdgeDrawer paletteDrawer_;
    controls::WidgetHostSite widgetHostSite_;
    controls::ISurface* surface_ = &widgetSurface_;
    controls::IScreen* screen_ = &qtScreen_;
    controls::IEdgeDrawer* edgeDrawer_ = &paletteDrawer_;
    controls::IHostSite* hostSite_ = &widgetHostSite_;
};
