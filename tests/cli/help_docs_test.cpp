// The manual page and the shell completions list the options that --help
// lists, and the parser takes every one of them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "cli/Options.h"
#include "packaging/StdRegex.h"

namespace {

using Names = std::set<std::string>;

std::string Read(const std::string& name) {
    std::ifstream in(std::string(TARNWICK_DOCS_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every match of group 1 of pattern, split at commas and blanks.
Names Matches(const std::string& text, const std::string& pattern) {
    Names names;
    const std::regex re(pattern, std::regex::multiline);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
        std::istringstream words(std::regex_replace((*it)[1].str(), std::regex(","), " "));
        for (std::string word; words >> word;) names.insert(word);
    }
    return names;
}

// "  -r, --recursive   search ..." in the help's option table.
Names HelpOptions() { return Matches(cli::HelpText(), R"(^ +((?:--?[A-Za-z0-9][A-Za-z0-9-]*(?:, )?)+)(?: [A-Z]+)?  )"); }

Names ManOptions() {
    std::string page = std::regex_replace(Read("tarnwick-find.1"), std::regex(R"(\\-)"), "-");
    const std::size_t start = page.find("\n.SH OPTIONS\n");
    page = page.substr(start, page.find("\n.SH ", start + 1) - start);
    return Matches(page, R"(\\fB(-[^\\]*)\\fR)");
}

Names FishOptions() {
    Names names;
    for (const auto& s : Matches(Read("tarnwick-find.fish"), R"( -s (\S+))")) names.insert("-" + s);
    for (const auto& l : Matches(Read("tarnwick-find.fish"), R"( -l (\S+))")) names.insert("--" + l);
    return names;
}

Names ZshOptions() {
    const std::string script = Read("_tarnwick-find");
    Names names = Matches(script, R"(\{(-[^}]*)\})");
    names.merge(Matches(script, R"(^  '(-[A-Za-z0-9-]+)[=\[])"));
    return names;
}

TEST(HelpDocs, EveryListOfOptionsMatchesTheHelp) {
    const Names help = HelpOptions();
    ASSERT_TRUE(help.count("--help") && help.count("-r")) << "the help's table was not read";
    const struct {
        const char* where;
        Names names;
    } lists[] = {
        {"manual page", ManOptions()},
        {"bash", Matches(Read("tarnwick-find.bash"), R"(compgen -W '(-[^']*)')")},
        {"zsh", ZshOptions()},
        {"fish", FishOptions()},
    };
    for (const auto& list : lists) EXPECT_EQ(list.names, help) << list.where;
}

TEST(HelpDocs, TheParserTakesEveryOptionTheHelpLists) {
    // A value of the kind each option's placeholder names.
    const std::map<std::string, std::string> values = {
        {"--format", cli::FormatNames().front()}, {"--exclude", ".git"},         {"--size", "+1M"},
        {"--newer", "7d"},                        {"--older", "2024-06-01"},    {"--created-newer", "12h"},
        {"--created-older", "2024-06-01T12:00Z"},
    };
    for (const auto& name : HelpOptions()) {
        std::vector<std::string> args = {name};
        if (values.count(name) != 0) args.push_back(values.at(name));
        args.push_back("folder");
        EXPECT_EQ(cli::ParseArguments(args).error, "") << name;
    }
}

TEST(HelpDocs, ManualPageHoldsTheHelpsExamplesAndExitStatus) {
    const std::string page = Read("tarnwick-find.1");
    EXPECT_NE(page.find(".SH EXIT STATUS\n0 when every folder was searched"), std::string::npos);
    EXPECT_NE(page.find("tarnwick\\-find \\-r \\-0 /tmp/build '*.tmp' | xargs \\-0 \\-r rm \\-\\-\n"), std::string::npos);
}

}  // namespace
