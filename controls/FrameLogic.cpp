#include "controls/FrameLogic.h"

#include <cmath>

#include "controls/Checked32.h"
#include "fsutil/ts.h"

namespace controls {

namespace {

// No device reaches an inset beyond 2^25 pixels (Qt's raster engine keeps
// coordinates in 26.6 fixed point, and no screen comes near). A larger inset
// counts as an overflow: a width near 2^31 then fails at once instead of
// running 2^30 passes.
constexpr std::int32_t kMaxInset = std::int32_t{1} << 25;

std::int32_t Inset(std::int32_t value) {
    if (value > kMaxInset || value < -kMaxInset) RaiseOverflow();
    return value;
}

// Whole twips over whole twips per pixel, the quotient truncated.
std::int32_t Pixels(float twips, float twipsPerPixel) {
    const std::int32_t whole = RoundToInt32(twips);
    return Divide(whole, RoundToInt32(twipsPerPixel));
}

// Saved settings: keys and defaults, the same for reading and writing.
const std::string kStyleKey = "BorderStyle";
const std::string kWidthKey = "BorderWidth";
const std::string kEdgeKey = "BorderEdge";
const Variant kStyleDefault = std::int64_t{0};
const Variant kWidthDefault = std::int64_t{1};
const Variant kEdgeDefault = std::int64_t{15};

}  // namespace

void FrameLogic::SetBorderEdge(const std::int32_t& newEdge) { SetProperty(mBorderEdge, newEdge, "BorderEdge"); }

void FrameLogic::SetBorderWidth(std::int32_t newWidth) { SetProperty(mBorderWidth, newWidth, "BorderWidth"); }

void FrameLogic::GetRemoteReference() {
    IHostSite& host = *platform_.hostSite;
    const std::int32_t count = host.ParentControlsCount();
    for (std::int64_t i = 1; i <= count; ++i) {
        const auto position = static_cast<std::int32_t>(i);
        if (host.ParentControls(position) == Self()) {
            mRemoteRef = ViewAsFrame(host.ParentControls(position));
            break;
        }
    }
}

void FrameLogic::Refresh() { platform_.surface->Refresh(); }

void FrameLogic::SetBorderStyle(std::int32_t New_BorderStyle) {
    SetProperty(mBorderStyle, New_BorderStyle, "BorderStyle");
}

// No change notice and no repaint: the host is still setting the control up.
void FrameLogic::UserControl_InitProperties() {
    mBorderWidth = 1;
    mBorderStyle = static_cast<std::int32_t>(api::EDGE_ETCHED);
    mBorderEdge = static_cast<std::int32_t>(api::BF_RECT);
}

// Each value is stored as soon as it is read, so a bad one keeps the earlier.
void FrameLogic::UserControl_ReadProperties(IPropertyBag& propBag) {
    mBorderStyle = ToInt32(propBag.ReadProperty(kStyleKey, kStyleDefault));
    mBorderWidth = ToInt32(propBag.ReadProperty(kWidthKey, kWidthDefault));
    mBorderEdge = ToInt32(propBag.ReadProperty(kEdgeKey, kEdgeDefault));
}

void FrameLogic::UserControl_WriteProperties(IPropertyBag& propBag) {
    propBag.WriteProperty(kStyleKey, std::int64_t{mBorderStyle}, kStyleDefault);
    propBag.WriteProperty(kWidthKey, std::int64_t{mBorderWidth}, kWidthDefault);
    propBag.WriteProperty(kEdgeKey, std::int64_t{mBorderEdge}, kEdgeDefault);
}

// A paint that starts inside a paint of this frame draws nothing. The flag
// is cleared also when the paint fails, or the frame would never paint again.
void FrameLogic::UserControl_Paint() {
    if (bPainting) return;
    bPainting = true;
    try {
        PaintEdges();
    } catch (...) {
        bPainting = false;
        throw;
    }
    bPainting = false;
}

// No comparison with the old value: setting the same value notifies and
// repaints too.
void FrameLogic::SetProperty(std::int32_t& member, std::int32_t value, const char* name) {
    member = value;
    platform_.hostSite->PropertyChanged(name);
    Refresh();
}

// Every inset from 0 to width - 1 is drawn, one from the outside and one from
// the inside in each pass (0, 3, 1, 2 for width 4): later draws may cover
// earlier ones, so the order is part of the picture.
void FrameLogic::PaintEdges() {
    const float scaleWidth = platform_.surface->ScaleWidth();
    const float twipsPerPixelX = platform_.screen->TwipsPerPixelX();
    const std::int32_t width = Pixels(scaleWidth, twipsPerPixelX);
    const float scaleHeight = platform_.surface->ScaleHeight();
    const float twipsPerPixelY = platform_.screen->TwipsPerPixelY();
    const std::int32_t height = Pixels(scaleHeight, twipsPerPixelY);
    platform_.surface->Cls();
    // The ceiling of half the width for whole widths, 0 or less for negative ones.
    const auto passes = static_cast<std::int32_t>(std::floor(mBorderWidth / 2.0 + 0.99));
    for (std::int32_t i = 1; i <= passes; i = Plus(i, 1)) {
        const std::int32_t fromOutside = Inset(Minus(i, 1));
        const std::int32_t fromInside = Inset(Minus(mBorderWidth, i));
        DrawInset(fromOutside, width, height);
        DrawInset(fromInside, width, height);
    }
}

// A fresh rectangle for every draw, so a DrawEdge that shrinks it changes
// no later draw. Its result is not looked at.
void FrameLogic::DrawInset(std::int32_t inset, std::int32_t width, std::int32_t height) {
    HDC dc = platform_.surface->hDC();
    api::RECT rect = ts::MakeRect(inset, inset, Minus(width, inset), Minus(height, inset));
    platform_.edgeDrawer->DrawEdge(dc, &rect, static_cast<std::uint32_t>(mBorderStyle),
                                   static_cast<std::uint32_t>(mBorderEdge));
}

}  // namespace controls
