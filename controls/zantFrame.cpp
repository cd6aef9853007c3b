#include "controls/zantFrame.h"

#include <QPainter>
#include <cmath>

#include "controls/Checked32.h"
#include "fsutil/ts.h"

using controls::Minus;
using controls::Plus;

namespace {

// Qt's raster engine keeps coordinates in 26.6 fixed point, so no device
// reaches an inset beyond 2^25 pixels. A larger inset counts as an overflow:
// a width near 2^31 then fails at once instead of running 2^30 passes.
constexpr std::int32_t kMaxInset = std::int32_t{1} << 25;

std::int32_t Inset(std::int32_t value) {
    if (value > kMaxInset || value < -kMaxInset) controls::RaiseOverflow();
    return value;
}

// Whole twips over whole twips per pixel, the quotient truncated.
std::int32_t Pixels(float twips, float twipsPerPixel) {
    const std::int32_t whole = controls::RoundToInt32(twips);
    return controls::Divide(whole, controls::RoundToInt32(twipsPerPixel));
}

// Saved settings: keys and defaults, the same for reading and writing.
const QString kStyleKey = QStringLiteral("BorderStyle");
const QString kWidthKey = QStringLiteral("BorderWidth");
const QString kEdgeKey = QStringLiteral("BorderEdge");
const QVariant kStyleDefault = QVariant::fromValue<std::int16_t>(0);
const QVariant kWidthDefault = QVariant::fromValue<std::int16_t>(1);
const QVariant kEdgeDefault = QVariant::fromValue<std::int32_t>(15);

}  // namespace

zantFrame::zantFrame(QWidget* parent)
    : QWidget(parent), widgetHostSite_(*this, [this](const QString& name) { emit PropertyChanged(name); }) {
    // A Qt widget has no host that announces its first placement: do it here.
    // Settings read later replace these values.
    UserControl_InitProperties();
}

void zantFrame::SetBorderEdge(const std::int32_t& newEdge) { SetProperty(mBorderEdge, newEdge, "BorderEdge"); }

void zantFrame::SetBorderWidth(std::int32_t newWidth) { SetProperty(mBorderWidth, newWidth, "BorderWidth"); }

QVariant zantFrame::GetRemoteReference() {
    const std::int32_t count = hostSite_->ParentControlsCount();
    for (std::int64_t i = 1; i <= count; ++i) {
        const auto position = static_cast<std::int32_t>(i);
        if (controls::IsSameObject(hostSite_->ParentControls(position), this)) {
            mRemoteRef = controls::ViewAs<zantFrame>(hostSite_->ParentControls(position));
            break;
        }
    }
    return {};
}

QVariant zantFrame::Refresh() {
    surface_->Refresh();
    return {};
}

void zantFrame::SetBorderStyle(std::int32_t New_BorderStyle) { SetProperty(mBorderStyle, New_BorderStyle, "BorderStyle"); }

// No change notice and no repaint: the host is still setting the control up.
void zantFrame::UserControl_InitProperties() {
    mBorderWidth = 1;
    mBorderStyle = static_cast<std::int32_t>(api::EDGE_ETCHED);
    mBorderEdge = static_cast<std::int32_t>(api::BF_RECT);
}

// Each value is stored as soon as it is read, so a bad one keeps the earlier.
void zantFrame::UserControl_ReadProperties(controls::IPropertyBag& propBag) {
    mBorderStyle = controls::ToInt32(propBag.ReadProperty(kStyleKey, kStyleDefault));
    mBorderWidth = controls::ToInt32(propBag.ReadProperty(kWidthKey, kWidthDefault));
    mBorderEdge = controls::ToInt32(propBag.ReadProperty(kEdgeKey, kEdgeDefault));
}

void zantFrame::UserControl_WriteProperties(controls::IPropertyBag& propBag) {
    propBag.WriteProperty(kStyleKey, QVariant::fromValue(mBorderStyle), kStyleDefault);
    propBag.WriteProperty(kWidthKey, QVariant::fromValue(mBorderWidth), kWidthDefault);
    propBag.WriteProperty(kEdgeKey, QVariant::fromValue(mBorderEdge), kEdgeDefault);
}

// A paint that starts inside a paint of this frame draws nothing. The flag
// is cleared also when the paint fails, or the frame would never paint again.
void zantFrame::UserControl_Paint() {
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

void zantFrame::UserControl_Resize() { emit Resize(); }

void zantFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    widgetSurface_.DeliverPaint(painter, [this] { UserControl_Paint(); });
}

void zantFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UserControl_Resize();
}

// No comparison with the old value: setting the same value notifies and
// repaints too.
void zantFrame::SetProperty(std::int32_t& member, std::int32_t value, const char* name) {
    member = value;
    hostSite_->PropertyChanged(QString::fromLatin1(name));
    Refresh();
}

// Every inset from 0 to width - 1 is drawn, one from the outside and one from
// the inside in each pass (0, 3, 1, 2 for width 4): later draws may cover
// earlier ones, so the order is part of the picture.
void zantFrame::PaintEdges() {
    const float scaleWidth = surface_->ScaleWidth();
    const float twipsPerPixelX = screen_->TwipsPerPixelX();
    const std::int32_t width = Pixels(scaleWidth, twipsPerPixelX);
    const float scaleHeight = surface_->ScaleHeight();
    const float twipsPerPixelY = screen_->TwipsPerPixelY();
    const std::int32_t height = Pixels(scaleHeight, twipsPerPixelY);
    surface_->Cls();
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
void zantFrame::DrawInset(std::int32_t inset, std::int32_t width, std::int32_t height) {
    controls::HDC dc = surface_->hDC();
    api::RECT rect = ts::MakeRect(inset, inset, Minus(width, inset), Minus(height, inset));
    edgeDrawer_->DrawEdge(dc, &rect, static_cast<std::uint32_t>(mBorderStyle), static_cast<std::uint32_t>(mBorderEdge));
}
