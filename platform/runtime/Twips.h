// Twips (1/1440 inch), the unit of window and control geometry, and the
// device's pixels: one rule for the window and the frame control alike.
#pragma once

#include <cmath>

namespace rt {

inline constexpr double kTwipsPerInch = 1440.0;

// Twips per pixel at a logical resolution: 15 at 96 dpi.
inline double TwipsPerPixel(double logicalDpi) { return kTwipsPerInch / logicalDpi; }

inline int ToPixels(double twips, double twipsPerPixel) { return static_cast<int>(std::lround(twips / twipsPerPixel)); }

}  // namespace rt
