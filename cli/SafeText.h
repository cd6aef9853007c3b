// Text from outside (names, arguments) made safe to show on a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// The text with control characters and bytes that are not UTF-8 shown as
// "?", cut to at most `columns` characters (UTF-8 sequences count as one
// and are never split).
std::string TerminalSafe(std::string_view text, std::size_t columns);

// An argument as a message repeats it: terminal-safe, and cut after
// maxBytes with "…" so that a pasted megabyte stays one readable line.
std::string ArgumentText(std::string_view argument, std::size_t maxBytes = 200);

// The same in single quotes.
std::string Quoted(std::string_view argument);

}  // namespace cli
