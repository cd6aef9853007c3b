#include "cli/Console.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

#include <algorithm>

namespace cli {

namespace {

// The length of the character a byte begins; 0 for a byte no character begins with.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

constexpr char32_t kInvalid = 0xFFFFFFFF;

// The code point of the sequence at text[0..length), or kInvalid when it is
// broken, overlong, a surrogate or out of range.
char32_t Decode(std::string_view text, std::size_t length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    char32_t c = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(i))) return kInvalid;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kInvalid;
    return c;
}

void Append(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
}

// Where the last whole character of text ends: a character begun in the
// last three bytes but not finished there is cut.
std::size_t WholeLength(std::string_view text) {
    const std::size_t from = text.size() > 3 ? text.size() - 3 : 0;
    for (std::size_t i = text.size(); i > from; --i) {
        const auto byte = static_cast<unsigned char>(text[i - 1]);
        if (IsContinuation(byte)) continue;
        const std::size_t length = SequenceLength(byte);
        return length > text.size() - (i - 1) ? i - 1 : text.size();
    }
    return text.size();
}

#ifdef _WIN32

class SystemKind : public Console {
public:
    bool Is(int fd) override {
        DWORD mode = 0;
        return GetConsoleMode(Handle(fd), &mode) != 0;
    }
    // In pieces the console takes at once, no surrogate pair split.
    bool Write(int fd, std::u16string_view text) override {
        constexpr std::size_t kPiece = 8192;
        while (!text.empty()) {
            std::size_t size = std::min(text.size(), kPiece);
            if (size < text.size() && text[size - 1] >= 0xD800 && text[size - 1] < 0xDC00) --size;
            DWORD written = 0;
            if (!WriteConsoleW(Handle(fd), reinterpret_cast<const wchar_t*>(text.data()), static_cast<DWORD>(size),
                               &written, nullptr) ||
                written == 0)
                return false;
            text.remove_prefix(written);
        }
        return true;
    }

private:
    static HANDLE Handle(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }
};

#else

class SystemKind : public Console {
public:
    bool Is(int) override { return false; }
    bool Write(int, std::u16string_view) override { return false; }
};

#endif

}  // namespace

std::u16string Utf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[0]));
        const char32_t c = length == 0 || length > text.size() ? kInvalid : Decode(text, length);
        Append(out, c == kInvalid ? U'\uFFFD' : c);
        text.remove_prefix(c == kInvalid ? 1 : length);
    }
    return out;
}

bool Console::WriteText(int fd, std::string_view text, bool (*writeBytes)(int, std::string_view)) {
    if (!Is(fd)) return writeBytes(fd, text);
    std::string& cut = cut_[fd];
    const std::string whole = cut + std::string(text);
    const std::size_t length = WholeLength(whole);
    cut = whole.substr(length);
    return length == 0 || Write(fd, Utf16(std::string_view(whole).substr(0, length)));
}

Console& SystemConsole() {
    static SystemKind console;
    return console;
}

}  // namespace cli
