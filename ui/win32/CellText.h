// The text the Win32 grid shows for a cell, made when the cell is drawn:
// sizes as plain decimal digits, dates as rt::DateToGridText writes them
// ("2023-03-15 12:34 UTC"), which fits the column at the window's font.
#pragma once

#include <string>

#include "ui/CellValue.h"

namespace ui::win32 {

std::string CellText(const CellView& value);

}  // namespace ui::win32
