#include "ui/win32/CellText.h"

#include "platform/runtime/DateText.h"

namespace ui::win32 {

std::string CellText(const CellView& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) return std::string(*text);
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    return rt::DateToGridText(std::get<DateCell>(value).value);
}

}  // namespace ui::win32
