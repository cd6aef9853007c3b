// What a user control draws with: its surface, the screen's metrics and
// DrawEdge. Each is an interface so that tests can put recorders in their
// place; each front end (controls/qt, controls/win32) has the live ones.
#pragma once

#include <cstdint>

#include "platform/mAPIConstants.h"

namespace controls {

// A device context; what it holds is the front end's own.
struct DeviceContext;
using HDC = DeviceContext*;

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

}  // namespace controls
