#include "cli/Terminal.h"

#include "cli/Console.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace cli {

namespace {
constexpr unsigned kUtf8 = 65001;
}  // namespace

std::string CodePageNotice(unsigned activeCodePage) {
    if (activeCodePage == kUtf8) return {};
    return "this Windows uses code page " + std::to_string(activeCodePage) +
           ", not UTF-8 (Windows 10 version 1903 or later needed): names with characters outside it may not be "
           "found or shown as they are";
}

#ifdef _WIN32

void UseBinaryOutput() {
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
}

// _isatty answers true for every character device, NUL, printers and
// serial ports among them; only a console shows text to somebody.
bool IsTerminal(int fd) { return SystemConsole().Is(fd); }

int TerminalColumns(int fd) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    const HANDLE console = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (GetConsoleScreenBufferInfo(console, &info) && info.srWindow.Right > info.srWindow.Left)
        return info.srWindow.Right - info.srWindow.Left + 1;
    return 80;
}

unsigned ActiveCodePage() { return GetACP(); }

#else

unsigned ActiveCodePage() { return kUtf8; }

void UseBinaryOutput() {}

bool IsTerminal(int fd) { return isatty(fd) != 0; }

int TerminalColumns(int fd) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 80;
}

#endif

}  // namespace cli
