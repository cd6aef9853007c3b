// Text for a console. A Windows console reads the bytes a program writes
// in its own code page (437, 850, 932...), never as UTF-8: where standard
// output or error is a console, text goes to it as UTF-16 (WriteConsoleW);
// to a pipe or a file, and on Linux, as the UTF-8 bytes themselves.
#pragma once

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

    // Writes UTF-8 text to fd: to a console in UTF-16, else through
    // writeBytes. A character cut at the end of text waits for its rest in
    // the next write to fd.
    bool WriteText(int fd, std::string_view text, bool (*writeBytes)(int, std::string_view));

private:
    std::map<int, std::string> cut_;  // per descriptor, the start of a character
};

// The system's console: none on Linux, where terminals take UTF-8.
Console& SystemConsole();

// UTF-8 as UTF-16; bytes that are no UTF-8 each become U+FFFD.
std::u16string Utf16(std::string_view text);

}  // namespace cli
