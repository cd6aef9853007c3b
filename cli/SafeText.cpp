#include "cli/SafeText.h"

#include "platform/runtime/CaseFold.h"

namespace cli {

namespace {

// C0 controls, DEL, and C1 controls (U+0080 to U+009F, which some terminals
// act on as they do on ESC sequences); bytes that are not UTF-8 too.
bool IsUnsafe(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c >= rt::kInvalidByteBase; }

struct Shown {
    std::string text;
    bool cut = false;
};

// The text with unsafe characters as "?", while fits(size after the next
// character) holds.
template <typename Fits>
Shown Safe(std::string_view text, Fits fits) {
    Shown out;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const bool unsafe = IsUnsafe(rt::NextCodePoint(text, pos));
        const std::size_t bytes = unsafe ? 1 : pos - start;
        if (!fits(out.text.size() + bytes)) {
            out.cut = true;
            break;
        }
        if (unsafe)
            out.text += '?';
        else
            out.text.append(text, start, bytes);
    }
    return out;
}

}  // namespace

std::string TerminalSafe(std::string_view text, std::size_t columns) {
    std::size_t shown = 0;
    return Safe(text, [&](std::size_t) { return shown++ < columns; }).text;
}

std::string ArgumentText(std::string_view argument, std::size_t maxBytes) {
    Shown shown = Safe(argument, [maxBytes](std::size_t size) { return size <= maxBytes; });
    return shown.cut ? shown.text + "\xE2\x80\xA6" : shown.text;  // "…"
}

std::string Quoted(std::string_view argument) { return "'" + ArgumentText(argument) + "'"; }

}  // namespace cli
