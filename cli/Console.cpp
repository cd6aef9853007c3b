#include "cli/Console.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

#include <algorithm>

#include "platform/WideText.h"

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

    bool GetMode(int fd, std::uint32_t& mode) override {
        DWORD got = 0;
        if (!GetConsoleMode(Handle(fd), &got)) return false;
        mode = got;
        return true;
    }
    bool SetMode(int fd, std::uint32_t mode) override { return SetConsoleMode(Handle(fd), mode) != 0; }

protected:
    // Ctrl+C ends the process in the system's own handler, after ours has
    // given the console its mode back.
    void OnFirstChange() override { SetConsoleCtrlHandler(RestoreOnBreak, TRUE); }

private:
    static HANDLE Handle(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }
    static BOOL WINAPI RestoreOnBreak(DWORD) {
        SystemConsole().RestoreModes();
        return FALSE;
    }
};

#else

class SystemKind : public Console {
public:
    bool Is(int) override { return false; }
    bool Write(int, std::u16string_view) override { return false; }
    bool GetMode(int, std::uint32_t&) override { return false; }
    bool SetMode(int, std::uint32_t) override { return false; }
};

#endif

}  // namespace

std::u16string Utf16(std::string_view text) {
    std::u16string out = platform::Utf8ToWide(text);
    // A lone surrogate of a Windows name (platform/WideText.h) shows as one replacement.
    for (std::size_t i = 0; i < out.size(); ++i) {
        const bool lead = out[i] >= 0xD800 && out[i] < 0xDC00, trail = out[i] >= 0xDC00 && out[i] <= 0xDFFF;
        if (lead && i + 1 < out.size() && out[i + 1] >= 0xDC00 && out[i + 1] <= 0xDFFF)
            ++i;
        else if (lead || trail)
            out[i] = u'\uFFFD';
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

bool Console::UseEscapes(int fd) {
    std::uint32_t mode = 0;
    if (!Is(fd) || !GetMode(fd, mode)) return !Is(fd);
    if ((mode & kVirtualTerminal) != 0) return true;
    if (saved_.empty()) OnFirstChange();
    if (!SetMode(fd, mode | kVirtualTerminal)) return false;
    saved_.emplace(fd, mode);
    return true;
}

void Console::RestoreModes() {
    for (const auto& [fd, mode] : saved_) SetMode(fd, mode);
}

Console& SystemConsole() {
    static SystemKind console;
    return console;
}

}  // namespace cli
