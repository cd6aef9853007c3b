#include "platform/CommandLine.h"

#include "platform/WideText.h"

namespace platform {

std::vector<std::string> SplitCommandLine(std::string_view text) {
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inArgument) arguments.push_back(std::move(current));
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument) arguments.push_back(std::move(current));
    return arguments;
}

std::u16string_view AfterProgramName(std::u16string_view commandLine) {
    bool quoted = false;
    std::size_t i = 0;
    for (; i < commandLine.size(); ++i) {
        const char16_t c = commandLine[i];
        if (c == u'"') quoted = !quoted;
        if ((c == u' ' || c == u'\t') && !quoted) break;
    }
    while (i < commandLine.size() && (commandLine[i] == u' ' || commandLine[i] == u'\t')) ++i;
    return commandLine.substr(i);
}

std::vector<std::string> CommandLineArguments(std::u16string_view commandLine) {
    return SplitCommandLine(WideToUtf8(AfterProgramName(commandLine)));
}

}  // namespace platform
