#include "platform/runtime/DateText.h"

namespace rt {

namespace {

// Writes value as exactly `width` decimal digits at out[0..width).
void PutDigits(char* out, int value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

}  // namespace

void AppendDateIsoText(std::string& out, Date date) {
    DateParts parts;
    if (!TrySplitDate(date, parts)) return;
    const std::size_t at = out.size();
    out += "0000-00-00T00:00:00Z";
    char* text = &out[at];
    PutDigits(text, parts.year, 4);
    PutDigits(text + 5, parts.month, 2);
    PutDigits(text + 8, parts.day, 2);
    PutDigits(text + 11, parts.hour, 2);
    PutDigits(text + 14, parts.minute, 2);
    PutDigits(text + 17, parts.second, 2);
}

std::string DateToGridText(Date date) {
    DateParts parts;
    if (!TrySplitDate(date, parts)) return {};
    std::string text = "0000-00-00 00:00 UTC";
    PutDigits(&text[0], parts.year, 4);
    PutDigits(&text[5], parts.month, 2);
    PutDigits(&text[8], parts.day, 2);
    PutDigits(&text[11], parts.hour, 2);
    PutDigits(&text[14], parts.minute, 2);
    return text;
}

std::string DateToIsoText(Date date) {
    std::string text;
    AppendDateIsoText(text, date);
    return text;
}

}  // namespace rt
