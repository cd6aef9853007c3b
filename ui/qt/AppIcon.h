// The program's icon, a magnifying glass over a page of text, drawn from our
// SVG at the sizes a window and a button ask for.
#pragma once

#include <QIcon>

#include "ui/Design.h"

namespace ui {

// The icon with pixmaps of 16, 32 and 48 pixels.
QIcon AppIcon();

}  // namespace ui
