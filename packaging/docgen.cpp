// Fills a template of a manual page or a shell completion with the parts of
// the --help text of tarnwick-find: docgen TEMPLATE OUTPUT VERSION.
// "@include NAME@" on a line of its own takes in NAME from the template's folder.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "cli/Options.h"
#include "packaging/HelpDoc.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Expanded(const std::filesystem::path& path) {
    std::istringstream lines(ReadFile(path));
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("@include ", 0) == 0 && line.back() == '@')
            out += ReadFile(path.parent_path() / line.substr(9, line.size() - 10));
        else
            out += line + "\n";
    }
    return out;
}

std::string Filled(std::string text, const std::map<std::string, std::string>& values) {
    for (const auto& [name, value] : values) {
        const std::string key = "@" + name + "@";
        // A placeholder alone on a line stands for whole lines: no extra line end.
        const std::string block = "\n" + key + "\n";
        for (std::size_t at; (at = text.find(block)) != std::string::npos;)
            text.replace(at + 1, key.size() + 1, value.empty() || value.back() == '\n' ? value : value + "\n");
        for (std::size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: docgen TEMPLATE OUTPUT VERSION\n";
        return 2;
    }
    try {
        const helpdoc::Help help = helpdoc::Parse(cli::HelpText(cli::HelpSystem::Linux));
        const std::vector<std::string> formats = cli::FormatNames();
        std::string formatWords;
        for (const auto& name : formats) formatWords += (formatWords.empty() ? "" : " ") + name;
        const std::map<std::string, std::string> values = {
            {"VERSION", argv[3]},
            {"SYNOPSIS", helpdoc::ManSynopsis(help)},
            {"DESCRIPTION", helpdoc::ManDescription(help)},
            {"OPTIONS", helpdoc::ManOptions(help)},
            {"SECTIONS", helpdoc::ManSections(help)},
            {"EXAMPLES", helpdoc::ManExamples(help)},
            {"OPTION_WORDS", helpdoc::OptionWords(help)},
            {"FORMATS", formatWords},
            {"BASH_VALUE_CASES", helpdoc::BashValueCases(help, formats)},
            {"ZSH_ARGUMENTS", helpdoc::ZshArguments(help, formats)},
            {"FISH_COMPLETIONS", helpdoc::FishCompletions(help, "tarnwick-find", formats)},
        };
        std::ofstream out(argv[2], std::ios::binary);
        out << Filled(Expanded(argv[1]), values);
        if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "docgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
