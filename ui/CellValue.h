// What a grid cell holds. Cells keep the value they were given; each front
// end makes the text when the cell is drawn, so a grid of many rows costs no
// formatting for rows nobody looks at.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/runtime/DateValue.h"

namespace ui {

// A date value handed to a cell, told apart from a plain number.
struct DateCell {
    rt::Date value;
};

// Text is system-code-page bytes, converted only for display.
using CellValue = std::variant<std::string, std::int64_t, DateCell>;

}  // namespace ui
