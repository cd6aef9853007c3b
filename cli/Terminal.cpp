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

#else

void UseBinaryOutput() {}

bool IsTerminal(int fd) { return isatty(fd) != 0; }

int TerminalColumns(int fd) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 80;
}

#endif

}  // namespace cli
