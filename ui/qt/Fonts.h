// The window's fonts: Tahoma where it is installed, else the desktop's
// sans-serif, at the same point sizes. Qt's texts are Unicode, so no
// character set is chosen: text in any script shows through font fallback.
#pragma once

#include <QFont>
#include <QString>

#include "ui/Design.h"

namespace ui {

// "Tahoma" when installed, else the family a sans-serif request gets.
QString FontFamily();
QFont WindowFont(double pointSize);

}  // namespace ui
