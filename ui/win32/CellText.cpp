#include "ui/win32/CellText.h"

#include "platform/win32/System.h"

namespace ui::win32 {

namespace {

std::string DateText(rt::Date value) {
    rt::DateParts parts;
    if (!rt::TrySplitDate(value, parts)) return {};  // outside the years 100 to 9999: no wrong year
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(parts.year);
    time.wMonth = static_cast<WORD>(parts.month);
    time.wDay = static_cast<WORD>(parts.day);
    time.wHour = static_cast<WORD>(parts.hour);
    time.wMinute = static_cast<WORD>(parts.minute);
    time.wSecond = static_cast<WORD>(parts.second);
    char date[80] = {}, clock[80] = {};
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, date, sizeof date);
    GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &time, nullptr, clock, sizeof clock);
    return std::string(date) + ' ' + clock + " UTC";
}

}  // namespace

std::string CellText(const CellView& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) return std::string(*text);
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    return DateText(std::get<DateCell>(value).value);
}

}  // namespace ui::win32
