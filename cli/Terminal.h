// What the command line needs to know about where its output goes.
#pragma once

namespace cli {

// Standard output and error carry bytes as they are (no "\r" added before
// "\n" where the system would).
void UseBinaryOutput();
bool IsTerminal(int fd);
// The width of the terminal on fd; 80 when it cannot be told.
int TerminalColumns(int fd);

}  // namespace cli
