// DrawEdge with QPainter. Coordinates are worked in 64 bits, so no rectangle
// can overflow, and clamped far outside any device before they reach Qt.
#include "controls/qt/DrawEdge.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <algorithm>

namespace controls {

namespace {

using api::BF_BOTTOM;
using api::BF_LEFT;
using api::BF_RIGHT;
using api::BF_TOP;

// Past this distance from the origin no device has pixels, so clamping there
// changes nothing that shows.
constexpr std::int64_t kFar = std::int64_t{1} << 24;

struct Box {
    std::int64_t left, top, right, bottom;
    bool Empty() const { return right <= left || bottom <= top; }
};

struct RingColours {
    QPalette::ColorRole topLeft;
    QPalette::ColorRole bottomRight;
};

enum Ring { kOuter = 0, kInner = 1 };

// The ring's relief from the edge bits; a ring with both bits is raised.
bool HasRing(std::uint32_t edge, Ring ring) { return (edge & (ring == kOuter ? 0x3u : 0xCu)) != 0; }
bool Raised(std::uint32_t edge, Ring ring) {
    return (edge & (ring == kOuter ? api::BDR_RAISEDOUTER : api::BDR_RAISEDINNER)) != 0;
}

// Raised rings are light above and left, sunken ones dark; the outer ring
// uses the stronger shade below and right. Soft swaps the top-left shades of
// the two rings, so a soft raised edge starts with its brightest line.
RingColours Colours(std::uint32_t edge, std::uint32_t flags, Ring ring) {
    using P = QPalette;
    if (flags & api::BF_MONO) return ring == kOuter ? RingColours{P::Shadow, P::Shadow} : RingColours{P::Base, P::Base};
    if (flags & api::BF_FLAT) return ring == kOuter ? RingColours{P::Mid, P::Mid} : RingColours{P::Button, P::Button};
    static constexpr RingColours kTable[2][2][2] = {
        // outer: {sunken, raised} x {tile, soft}
        {{{P::Dark, P::Light}, {P::Shadow, P::Light}}, {{P::Midlight, P::Shadow}, {P::Light, P::Shadow}}},
        // inner
        {{{P::Shadow, P::Midlight}, {P::Dark, P::Midlight}}, {{P::Light, P::Dark}, {P::Midlight, P::Dark}}},
    };
    return kTable[ring][Raised(edge, ring) ? 1 : 0][(flags & api::BF_SOFT) ? 1 : 0];
}

int Clamp(std::int64_t value) { return static_cast<int>(std::clamp(value, -kFar, kFar)); }

void FillSpan(QPainter& painter, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, const QColor& colour) {
    painter.fillRect(QRect(QPoint(Clamp(x1), Clamp(y1)), QPoint(Clamp(x2), Clamp(y2))), colour);
}

// One ring on the selected sides; the bottom and right lines go last, so
// they own the two corners they share with the top and left lines.
void DrawRing(QPainter& painter, const QPalette& palette, const Box& box, std::uint32_t sides, RingColours colours) {
    const QColor light = palette.color(colours.topLeft);
    const QColor dark = palette.color(colours.bottomRight);
    const std::int64_t right = box.right - 1, bottom = box.bottom - 1;
    if (sides & BF_TOP) FillSpan(painter, box.left, box.top, right, box.top, light);
    if (sides & BF_LEFT) FillSpan(painter, box.left, box.top, box.left, bottom, light);
    if (sides & BF_BOTTOM) FillSpan(painter, box.left, bottom, right, bottom, dark);
    if (sides & BF_RIGHT) FillSpan(painter, right, box.top, right, bottom, dark);
}

void Shrink(Box& box, std::uint32_t sides) {
    if (sides & BF_LEFT) ++box.left;
    if (sides & BF_TOP) ++box.top;
    if (sides & BF_RIGHT) --box.right;
    if (sides & BF_BOTTOM) --box.bottom;
}

// Rings from the outside in, then the middle. Returns what the rings left.
Box DrawRect(QPainter& painter, const QPalette& palette, Box box, std::uint32_t edge, std::uint32_t flags) {
    for (Ring ring : {kOuter, kInner}) {
        if (!HasRing(edge, ring) || box.Empty()) continue;
        DrawRing(painter, palette, box, flags, Colours(edge, flags, ring));
        Shrink(box, flags);
    }
    if ((flags & api::BF_MIDDLE) && !box.Empty()) {
        const QColor face = palette.color((flags & api::BF_MONO) ? QPalette::Base : QPalette::Button);
        FillSpan(painter, box.left, box.top, box.right - 1, box.bottom - 1, face);
    }
    return box;
}

// A diagonal runs from the origin corner to the end corner the side flags
// name (top or bottom, right or left); the inner ring lies one pixel below
// the outer one, or above it when the line ends at the bottom. A line that
// ends at the top takes the ring's top-left colour. The rectangle is left as
// it is and the middle is not filled.
void DrawDiagonal(QPainter& painter, const QPalette& palette, const Box& box, std::uint32_t edge,
                  std::uint32_t flags) {
    const bool endTop = (flags & BF_TOP) != 0;
    const bool endRight = (flags & BF_RIGHT) != 0;
    if (!endTop && !(flags & BF_BOTTOM)) return;
    if (!endRight && !(flags & BF_LEFT)) return;
    const double left = static_cast<double>(box.left), right = static_cast<double>(box.right - 1);
    const double top = static_cast<double>(box.top), bottom = static_cast<double>(box.bottom - 1);
    QLineF line(endRight ? left : right, endTop ? bottom : top, endRight ? right : left, endTop ? top : bottom);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (Ring ring : {kOuter, kInner}) {
        if (!HasRing(edge, ring)) continue;
        const RingColours colours = Colours(edge, flags, ring);
        painter.setPen(QPen(palette.color(endTop ? colours.topLeft : colours.bottomRight), 0));
        painter.drawLine(ring == kOuter ? line : line.translated(0, endTop ? 1 : -1));
    }
}

}  // namespace

api::BOOL DrawEdge(HDC hdc, api::RECT* qrc, std::uint32_t edge, std::uint32_t grfFlags) {
    if (hdc == nullptr || hdc->painter == nullptr || qrc == nullptr) return api::FALSE;
    const Box box{qrc->left, qrc->top, qrc->right, qrc->bottom};
    if (box.Empty()) return api::TRUE;
    QPainter& painter = *hdc->painter;
    painter.save();
    if (grfFlags & api::BF_DIAGONAL) {
        DrawDiagonal(painter, hdc->palette, box, edge, grfFlags);
    } else {
        const Box inside = DrawRect(painter, hdc->palette, box, edge, grfFlags);
        // Only what the rings took is cut off, so the values fit a RECT.
        if (grfFlags & api::BF_ADJUST)
            *qrc = api::RECT{static_cast<std::int32_t>(inside.left), static_cast<std::int32_t>(inside.top),
                             static_cast<std::int32_t>(inside.right), static_cast<std::int32_t>(inside.bottom)};
    }
    painter.restore();
    return api::TRUE;
}

}  // namespace controls
