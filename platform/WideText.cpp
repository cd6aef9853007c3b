#include "platform/WideText.h"

#include "platform/runtime/CaseFold.h"

namespace platform {

namespace {

bool IsLead(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsTrail(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
}

// The surrogate whose generalized three-byte form begins at pos (ED A0 80
// to ED BF BF), or 0.
char16_t SurrogateAt(std::string_view text, std::size_t pos) {
    if (pos + 3 > text.size() || static_cast<unsigned char>(text[pos]) != 0xED) return 0;
    const auto second = static_cast<unsigned char>(text[pos + 1]), third = static_cast<unsigned char>(text[pos + 2]);
    if (second < 0xA0 || second > 0xBF || (third & 0xC0) != 0x80) return 0;
    return static_cast<char16_t>(0xD000 | ((second & 0x3F) << 6) | (third & 0x3F));
}

}  // namespace

std::string WideToUtf8(std::u16string_view wide) {
    std::string out;
    out.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t c = wide[i];
        if (IsLead(wide[i]) && i + 1 < wide.size() && IsTrail(wide[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
            ++i;
        }
        rt::AppendUtf8(out, c);  // a lone surrogate in its three-byte form
    }
    return out;
}

std::u16string Utf8ToWide(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        if (const char16_t surrogate = SurrogateAt(text, pos)) {
            out += surrogate;
            pos += 3;
            continue;
        }
        const char32_t c = rt::NextCodePoint(text, pos);  // a byte of no sequence: above every code point
        AppendUtf16(out, c >= rt::kInvalidByteBase ? U'\uFFFD' : c);
    }
    return out;
}

}  // namespace platform
