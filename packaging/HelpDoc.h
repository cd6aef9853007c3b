// The --help text of tarnwick-find read back into its parts, and those parts
// written as a manual page and as shell completions, so that the help, the
// page and the completions list the same options.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace helpdoc {

struct OptionDoc {
    std::vector<std::string> names;  // "-r", "--recursive"
    std::string value;               // "FORMAT" for "--format FORMAT"; empty for a flag
    std::vector<std::string> lines;  // the description, one entry per item it lists
};

struct Section {
    std::string title;  // "Exit status"
    std::vector<std::string> lines;
};

using Paragraph = std::vector<std::string>;

struct Help {
    std::string usage;  // "tarnwick-find [OPTIONS] FOLDER [PATTERN]"
    std::vector<Paragraph> description;
    std::vector<OptionDoc> options;
    std::vector<Section> sections;  // "Title: text" paragraphs
    std::vector<Paragraph> examples;  // "# what" lines, then the commands
};

// Reads a help text laid out as: "Usage: ..." line, paragraphs, an indented
// "Options:" table, "Title: text" paragraphs, and "Examples:" at the end.
Help Parse(std::string_view text);

// Roff for the man macros.
std::string ManSynopsis(const Help& help);
std::string ManDescription(const Help& help);
std::string ManOptions(const Help& help);
std::string ManSections(const Help& help);
std::string ManExamples(const Help& help);

// Shell completion pieces; formats are the names FORMAT values take.
std::string OptionWords(const Help& help);
std::string BashValueCases(const Help& help, const std::vector<std::string>& formats);
std::string ZshArguments(const Help& help, const std::vector<std::string>& formats);
std::string FishCompletions(const Help& help, const std::string& program, const std::vector<std::string>& formats);

}  // namespace helpdoc
