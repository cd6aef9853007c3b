// What the command line needs to know about where its output goes.
#pragma once

#include <string>

namespace cli {

// Standard output and error carry bytes as they are (no "\r" added before
// "\n" where the system would).
void UseBinaryOutput();
bool IsTerminal(int fd);
// The width of the terminal on fd; 80 when it cannot be told.
int TerminalColumns(int fd);

// The system's active code page (GetACP); 65001 (UTF-8) on Linux.
unsigned ActiveCodePage();
// What tarnwick-find says once on standard error for the active code page:
// the programs ask for UTF-8 in their manifest, which Windows before
// version 1903 of Windows 10 ignores. Empty for UTF-8.
std::string CodePageNotice(unsigned activeCodePage);

}  // namespace cli
