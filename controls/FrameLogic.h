// The frame control's logic: a container that paints a three-dimensional
// edge of configurable style, sides and width around its inner area, and
// saves those three settings with its host. It draws only through its
// surface, screen and edge drawer, and reaches its host only through the
// host site, so each front end supplies those and nothing else.
#pragma once

#include <cstdint>

#include "controls/HostLink.h"
#include "controls/PropertyBag.h"
#include "controls/Surface.h"

namespace controls {

// The platform under a frame.
struct FramePlatform {
    ISurface* surface;
    IScreen* screen;
    IEdgeDrawer* edgeDrawer;
    IHostSite* hostSite;
};

class FrameLogic {
public:
    FrameLogic() = default;
    virtual ~FrameLogic() = default;
    FrameLogic(const FrameLogic&) = delete;
    FrameLogic& operator=(const FrameLogic&) = delete;

    // ---- Public members, in slot order ---------------------------------------
    // Side and drawing flags, handed to DrawEdge unchanged (BF_*; 15 = all sides).
    std::int32_t BorderEdge() const { return mBorderEdge; }
    void SetBorderEdge(const std::int32_t& newEdge);
    // How many nested one-pixel insets are drawn.
    std::int32_t BorderWidth() const { return mBorderWidth; }
    void SetBorderWidth(std::int32_t newWidth);
    // Finds this control's entry in its host's control list and keeps it.
    void GetRemoteReference();
    // Repaints the whole surface.
    void Refresh();
    // Edge style, handed to DrawEdge unchanged (BDR_*, EDGE_*; 6 = etched).
    std::int32_t BorderStyle() const { return mBorderStyle; }
    void SetBorderStyle(std::int32_t New_BorderStyle);

    // ---- Notifications from the host -------------------------------------------
    // First placement, no saved settings: etched, width 1, all sides.
    void UserControl_InitProperties();
    void UserControl_ReadProperties(IPropertyBag& propBag);
    void UserControl_WriteProperties(IPropertyBag& propBag);
    void UserControl_Paint();
    void UserControl_Resize() { RaiseResize(); }

    // ---- The platform under the control; the live one unless replaced (not owned)
    void SetSurface(ISurface* surface) { platform_.surface = surface ? surface : live_.surface; }
    void SetScreen(IScreen* screen) { platform_.screen = screen ? screen : live_.screen; }
    void SetEdgeDrawer(IEdgeDrawer* drawer) { platform_.edgeDrawer = drawer ? drawer : live_.edgeDrawer; }
    void SetHostSite(IHostSite* site) { platform_.hostSite = site ? site : live_.hostSite; }

    // What GetRemoteReference last stored; null before that.
    FrameLogic* RemoteReference() const { return mRemoteRef; }

protected:
    // The front end's platform, used unless a test puts another in its place.
    void SetLivePlatform(const FramePlatform& live) { live_ = platform_ = live; }
    // The event raised on every resize notification.
    virtual void RaiseResize() = 0;
    // The entry a host's list holds for this control.
    virtual HostEntry Self() = 0;
    // The entry seen as a frame; raises NoInterface when it is none.
    virtual FrameLogic* ViewAsFrame(HostEntry entry) = 0;

private:
    void SetProperty(std::int32_t& member, std::int32_t value, const char* name);
    void PaintEdges();
    void DrawInset(std::int32_t inset, std::int32_t width, std::int32_t height);

    FramePlatform live_{};
    FramePlatform platform_{};
    std::int32_t mBorderStyle = 0;
    // The entry is the control itself, so this never outlives what it names.
    FrameLogic* mRemoteRef = nullptr;
    std::int32_t mBorderWidth = 0;
    std::int32_t mBorderEdge = 0;
    bool bPainting = false;
};

}  // namespace controls
