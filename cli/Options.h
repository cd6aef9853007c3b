// The command line of tarnwick-find: what the user asked for, or why the
// arguments make no sense.
#pragma once

#include <string>
#include <vector>

namespace cli {

enum class Format { Tsv, Csv, Json };

struct Options {
    std::string folder;
    std::string pattern = "*";
    bool recursive = false;
    Format format = Format::Tsv;
    bool header = false;
    bool null = false;  // NUL-separated full names instead of rows
    bool help = false;
    bool version = false;
};

struct ParsedArguments {
    Options options;
    std::string error;  // one line for the user; empty when the arguments are usable
};

// Arguments without the program name. Options may come before, between or
// after FOLDER and PATTERN; "--" ends them, so a folder may begin with "-".
ParsedArguments ParseArguments(const std::vector<std::string>& args);

// The names --format takes, in the order the help lists them.
std::vector<std::string> FormatNames();

// The --help text; the manual page and the shell completions are made from it.
std::string HelpText();

}  // namespace cli
