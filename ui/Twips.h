// Window geometry is given in twips (1/1440 inch); Qt places in pixels.
#pragma once

#include <QColor>
#include <cmath>
#include <cstdint>

namespace ui {

inline constexpr double kTwipsPerInch = 1440.0;

// Twips per pixel at a logical resolution: 15 at 96 dpi.
inline double TwipsPerPixel(double logicalDpi) { return kTwipsPerInch / logicalDpi; }

inline int ToPixels(double twips, double twipsPerPixel) { return static_cast<int>(std::lround(twips / twipsPerPixel)); }

// A colour of the form 0x00BBGGRR.
inline QColor ColorFromBGR(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace ui
