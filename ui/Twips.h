// Window geometry is given in twips; the front ends place in pixels.
#pragma once

#include "platform/runtime/Twips.h"

namespace ui {

using rt::kTwipsPerInch;
using rt::ToPixels;
using rt::TwipsPerPixel;

}  // namespace ui
