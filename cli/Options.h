// The command line of tarnwick-find: what the user asked for, or why the
// arguments make no sense.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "cli/Filters.h"

namespace cli {

enum class Format { Tsv, Csv, Json };

struct Options {
    std::string folder;
    std::vector<std::string> patterns = {"*"};  // a file is listed when any matches
    std::vector<std::string> excludes;         // subfolder names not to enter
    Filters filters;
    bool recursive = false;
    Format format = Format::Tsv;
    bool header = false;
    bool null = false;  // NUL-separated paths instead of rows
    bool followLinks = false;
    bool quiet = false;  // no message for a folder that cannot be read
    bool help = false;
    bool version = false;
};

struct ParsedArguments {
    Options options;
    std::string error;  // one line for the user; empty when the arguments are usable
};

// Arguments without the program name. Options may come before, between or
// after FOLDER and the PATTERNs; "--" ends them, so a folder may begin with
// "-". Times back from now ("7d") are counted from `now`.
ParsedArguments ParseArguments(const std::vector<std::string>& args,
                               std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// The names --format takes, in the order the help lists them.
std::vector<std::string> FormatNames();

// The --help text for the system the program runs on, with its paths,
// quoting and shells in the examples; the manual page and the shell
// completions are made from the Linux one.
enum class HelpSystem { Linux, Windows };
std::string HelpText(HelpSystem system);
std::string HelpText();

}  // namespace cli
