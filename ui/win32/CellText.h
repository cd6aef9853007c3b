// The text the Win32 grid shows for a cell, made when the cell is drawn:
// sizes as plain decimal digits, dates in the user's short date and time
// format followed by " UTC", because the values are UTC instants.
#pragma once

#include <string>

#include "ui/CellValue.h"

namespace ui::win32 {

std::string CellText(const CellView& value);

}  // namespace ui::win32
