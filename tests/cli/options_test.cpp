#include <gtest/gtest.h>

#include "cli/Options.h"

namespace {

using cli::Format;
using cli::ParseArguments;

TEST(Options, ReadsFolderPatternAndOptionsInAnyOrder) {
    auto parsed = ParseArguments({"-r", "/music", "--format", "csv", "*.mp3"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.folder, "/music");
    EXPECT_EQ(parsed.options.pattern, "*.mp3");
    EXPECT_TRUE(parsed.options.recursive);
    EXPECT_EQ(parsed.options.format, Format::Csv);

    parsed = ParseArguments({"/music", "--format=json", "--recursive"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.pattern, "*");
    EXPECT_EQ(parsed.options.format, Format::Json);
    EXPECT_TRUE(parsed.options.recursive);

    parsed = ParseArguments({"-r0", "--", "-odd folder", "-x"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.null);
    EXPECT_FALSE(parsed.options.followLinks);  // linked folders stay closed unless asked for
    EXPECT_FALSE(parsed.options.quiet);
    EXPECT_EQ(parsed.options.folder, "-odd folder");
    EXPECT_EQ(parsed.options.pattern, "-x");

    parsed = ParseArguments({"-rLq", "a"});
    EXPECT_TRUE(parsed.options.followLinks && parsed.options.quiet);
    parsed = ParseArguments({"--follow", "--quiet", "a"});
    EXPECT_TRUE(parsed.options.followLinks && parsed.options.quiet);

    parsed = ParseArguments({"--header", "-", ""});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.header);
    EXPECT_EQ(parsed.options.folder, "-");
    EXPECT_EQ(parsed.options.pattern, "");
}

TEST(Options, HelpAndVersionNeedNoFolder) {
    EXPECT_TRUE(ParseArguments({"-h"}).options.help);
    EXPECT_TRUE(ParseArguments({"--help"}).options.help);
    EXPECT_TRUE(ParseArguments({"--version"}).options.version);
    EXPECT_EQ(ParseArguments({"--version"}).error, "");
}

TEST(Options, ExplainsWhatIsWrong) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{}, "missing FOLDER"},
        {{"-r"}, "missing FOLDER"},
        {{"a", "b", "c"}, "unexpected argument 'c'"},
        {{"-x", "a"}, "unknown option '-x'"},
        {{"-rz", "a"}, "unknown option '-z'"},
        {{"--recurse", "a"}, "unknown option '--recurse'"},
        {{"--recursive=yes", "a"}, "option '--recursive' takes no value"},
        {{"a", "--format"}, "option '--format' needs a value"},
        {{"a", "--format", "xml"}, "unknown format 'xml' (tsv, csv or json)"},
        {{"a", "--format="}, "unknown format '' (tsv, csv or json)"},
        {{"a", "-0", "--format", "tsv"}, "--null prints names only; it takes no --format"},
        {{"a", "--header", "--format", "json"}, "--header goes with tsv (csv always has one)"},
        {{"a", "--header", "-0"}, "--header goes with tsv (csv always has one)"},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseArguments(c.args).error, c.error) << ::testing::PrintToString(c.args);
}

TEST(Options, HelpNamesEveryOption) {
    const std::string help = cli::HelpText();
    for (const char* option : {"-r, --recursive", "--format", "tsv", "csv", "json", "--header", "-0, --null",
                               "-L, --follow", "-q, --quiet", "-h, --help", "--version", "Exit status"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
