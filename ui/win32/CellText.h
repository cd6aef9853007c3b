// The text the Win32 grid shows for a cell, made when the cell is drawn:
// sizes as plain decimal digits, dates as rt::DateToGridText writes them
// ("2023-03-15 12:34 UTC"), which fits the column at the window's font.
// And how a text goes into the control's fixed buffers: cut to fit, never
// inside a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ui/CellValue.h"

namespace ui::win32 {

std::string CellText(const CellView& value);

// Copies as much of the text as fits in `size` units with its NUL. A
// UTF-8 text is cut before a character, never between its bytes; a UTF-16
// text never between the halves of a surrogate pair. Nothing is written
// when size is 0.
void CopyCut(char* field, int size, std::string_view text);
void CopyCut(wchar_t* field, int size, std::wstring_view text);

}  // namespace ui::win32
