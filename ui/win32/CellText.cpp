#include "ui/win32/CellText.h"

#include <algorithm>

#include "platform/runtime/DateText.h"

namespace ui::win32 {

namespace {

bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
bool HighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

std::string CellText(const CellView& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) return std::string(*text);
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    return rt::DateToGridText(std::get<DateCell>(value).value);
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
