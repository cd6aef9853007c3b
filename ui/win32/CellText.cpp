#include "ui/win32/CellText.h"

#include <algorithm>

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

bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
bool HighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

std::string CellText(const CellView& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) return std::string(*text);
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    return DateText(std::get<DateCell>(value).value);
}

// A cut inside a character moves back to its first byte: at most three
// steps, as no UTF-8 character is longer than four.
void CopyCut(char* field, int size, std::string_view text) {
    if (size <= 0) return;
    std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    if (length < text.size())
        for (int step = 0; step < 3 && length > 0 && Continues(text[length]); ++step) --length;
    std::copy_n(text.data(), length, field);
    field[length] = '\0';
}

void CopyCut(wchar_t* field, int size, std::wstring_view text) {
    if (size <= 0) return;
    std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    if (length < text.size() && length > 0 && HighSurrogate(text[length - 1])) --length;
    std::copy_n(text.data(), length, field);
    field[length] = L'\0';
}

}  // namespace ui::win32
