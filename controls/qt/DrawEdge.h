// Our own DrawEdge: the edge of a rectangle in up to two one-pixel rings
// (outer, inner), each raised or sunken, on the sides the flags select, in
// the colours of a Qt palette. Constants: BDR_*, EDGE_*, BF_* in
// platform/mAPIConstants.h.
#pragma once

#include <QPalette>
#include <cstdint>

#include "controls/Surface.h"

class QPainter;

namespace controls {

// A device context: a painter that draws in pixels from the surface's
// top-left corner, and the colours of the surface it draws on.
struct DeviceContext {
    QPainter* painter;
    QPalette palette;
};

// Draws the rings of `edge` inside *qrc on the sides `grfFlags` selects:
// light above and left of a raised ring, dark below and right, the reverse
// for a sunken one. BF_ADJUST shrinks *qrc by the rings drawn; BF_MIDDLE
// fills what lies inside them. An empty or inverted rectangle draws nothing
// and stays as it is. Returns FALSE only without a device context or a
// rectangle.
api::BOOL DrawEdge(HDC hdc, api::RECT* qrc, std::uint32_t edge, std::uint32_t grfFlags);

}  // namespace controls
