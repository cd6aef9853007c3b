// A Windows command line read the way Windows users write folders: both
// programs split it by one rule, whatever the C run time would make of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits a command line after the program's name into arguments: blanks
// and tabs separate, double quotes group and are dropped. A backslash is
// always itself (Windows names hold no quotes), so a folder quoted with its
// trailing separator, "C:\" or "C:\My Music\", stays whole; the C run
// time's rule would read its "\"" as a quote.
std::vector<std::string> SplitCommandLine(std::string_view text);

// A whole command line (GetCommandLineW) less the program's name and the
// blanks after it. The name follows its own rule: quotes group and are
// dropped, a backslash never escapes, and it ends at the first blank or
// tab outside quotes.
std::u16string_view AfterProgramName(std::u16string_view commandLine);

// The arguments of a whole command line, each as UTF-8 (WideToUtf8).
std::vector<std::string> CommandLineArguments(std::u16string_view commandLine);

}  // namespace platform
