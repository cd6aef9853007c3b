#include "ui/qt/CellText.h"

#include "platform/runtime/DateText.h"

namespace ui {

QString CellText(const CellView& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) return FromLocal(*text);
    if (const auto* number = std::get_if<std::int64_t>(&value)) return QString::number(*number);
    return QString::fromLatin1(rt::DateToGridText(std::get<DateCell>(value).value));
}

}  // namespace ui
