// Text for a console. A Windows console reads the bytes a program writes
// in its own code page (437, 850, 932...), never as UTF-8: where standard
// output or error is a console, text goes to it as UTF-16 (WriteConsoleW);
// to a pipe or a file, and on Linux, as the UTF-8 bytes themselves.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace cli {

// The console side of the system, replaceable in tests.
class Console {
public:
    virtual ~Console() = default;
    // Whether fd is a console (on Windows: GetConsoleMode answers for it).
    virtual bool Is(int fd) = 0;
    // Writes all of text to the console on fd; false when it fails.
    virtual bool Write(int fd, std::u16string_view text) = 0;
    // The console's mode (GetConsoleMode, SetConsoleMode); false when it fails.
    virtual bool GetMode(int fd, std::uint32_t& mode) = 0;
    virtual bool SetMode(int fd, std::uint32_t mode) = 0;

    // Whether fd shows escape sequences ("\x1b[K"). A console shows them only
    // with ENABLE_VIRTUAL_TERMINAL_PROCESSING, which this turns on where the
    // console accepts it (not before Windows 10); anything else that is no
    // console (a Linux terminal) takes them as it is.
    bool UseEscapes(int fd);
    // Gives every console that UseEscapes changed the mode it had before;
    // at the end of the search, and on Ctrl+C before the process ends.
    void RestoreModes();

    static constexpr std::uint32_t kVirtualTerminal = 0x0004;  // ENABLE_VIRTUAL_TERMINAL_PROCESSING

    // Writes UTF-8 text to fd: to a console in UTF-16, else through
    // writeBytes. A character cut at the end of text waits for its rest in
    // the next write to fd.
    bool WriteText(int fd, std::string_view text, bool (*writeBytes)(int, std::string_view));

protected:
    // Called once, before the first mode is changed: where Ctrl+C must also
    // restore the modes (the system's console).
    virtual void OnFirstChange() {}

private:
    std::map<int, std::string> cut_;  // per descriptor, the start of a character
    std::map<int, std::uint32_t> saved_;  // per descriptor, the mode before UseEscapes
};

// The system's console: none on Linux, where terminals take UTF-8.
Console& SystemConsole();

// UTF-8 as UTF-16 for showing: bytes that are no UTF-8 each become U+FFFD,
// and so does a lone surrogate that a Windows name held.
std::u16string Utf16(std::string_view text);

}  // namespace cli
