// The start arguments' rules and the usage, the same under both front ends.
#include "app/mdlMain.h"

namespace mdlMain {

namespace {

// An argument that asks for an option: "-" alone is a folder, as for
// tarnwick-find, and so is the empty argument.
bool IsOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

// Sets the switch an option names; false for an option the window does not know.
bool TakeOption(const std::string& option, StartRequest& request) {
    if (option == "-st")
        request.minimised = true;
    else if (option == "-r" || option == "--recursive")
        request.recursive = true;
    else if (option == "--search")
        request.search = true;
    else if (option == "-h" || option == "--help")
        request.help = true;
    else
        return false;
    return true;
}

void TakeOperand(const std::string& argument, StartRequest& request) {
    if (!request.folder)
        request.folder = argument;
    else if (!request.pattern)
        request.pattern = argument;
    else
        request.error = "one folder and one pattern at most: '" + argument + "' is a third";
}

}  // namespace

StartRequest ReadStartArguments(const std::vector<std::string>& arguments) {
    StartRequest request;
    bool options = true;
    for (const std::string& argument : arguments) {
        if (options && argument == "--")
            options = false;
        else if (options && IsOption(argument)) {
            if (!TakeOption(argument, request)) request.error = "unknown option '" + argument + "'";
        } else {
            TakeOperand(argument, request);
        }
        if (!request.error.empty()) break;  // the first problem is the one said
    }
    return request;
}

std::string UsageText() {
    return R"(Usage: tarnwick [-st] [-r] [--search] [--] [FOLDER [PATTERN]]

Opens the search window with Look In set to FOLDER and, when given, Files
Named set to PATTERN, as they would be typed there. Nothing is searched
until Search is pressed, unless --search is given.

Options:
  -r, --recursive  tick Search In Subdirectories?
      --search     run one search as soon as the window is shown
  -st              start with the window minimised
  -h, --help       show this help and exit
  --               end the options: a FOLDER that begins with - follows

The options may come before or after FOLDER. Exit status: 0 when the window
was closed, 1 when no window could be shown, 2 for a usage error.
)";
}

std::string UsageErrorText(const StartRequest& request) {
    return "tarnwick: " + request.error + " (see 'tarnwick --help')";
}

std::vector<std::string> Arguments(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return arguments;
}

}  // namespace mdlMain
