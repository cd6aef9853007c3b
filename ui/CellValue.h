// What a grid cell holds. Cells keep the value they were given; each front
// end makes the text when the cell is drawn, so a grid of many rows costs no
// formatting for rows nobody looks at.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime/DateValue.h"

namespace ui {

// A date value handed to a cell, told apart from a plain number.
struct DateCell {
    rt::Date value;
};

// Text is system-code-page bytes, converted only for display.
using CellValue = std::variant<std::string, std::int64_t, DateCell>;

// A cell as the rows hand it out to be drawn, sorted or copied: the text a
// view of the rows' own bytes (valid until the rows are cleared), the
// alternatives in the order of CellValue's.
using CellView = std::variant<std::string_view, std::int64_t, DateCell>;

}  // namespace ui
