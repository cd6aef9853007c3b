#include <gtest/gtest.h>

#include "cli/Options.h"
#include "cli/Patterns.h"
#include "cli/SafeText.h"
#include "platform/HostPaths.h"

namespace {

using cli::Format;
using cli::ParseArguments;

TEST(Options, ReadsFolderPatternAndOptionsInAnyOrder) {
    auto parsed = ParseArguments({"-r", "/music", "--format", "csv", "*.mp3"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.folder, "/music");
    EXPECT_EQ(parsed.options.patterns, std::vector<std::string>{"*.mp3"});
    EXPECT_TRUE(parsed.options.recursive);
    EXPECT_EQ(parsed.options.format, Format::Csv);

    parsed = ParseArguments({"/music", "--format=json", "--recursive"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.patterns, std::vector<std::string>{"*"});
    EXPECT_EQ(parsed.options.format, Format::Json);
    EXPECT_TRUE(parsed.options.recursive);

    parsed = ParseArguments({"-r0", "--", "-odd folder", "-x"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.null);
    EXPECT_FALSE(parsed.options.followLinks);  // linked folders stay closed unless asked for
    EXPECT_FALSE(parsed.options.quiet);
    EXPECT_EQ(parsed.options.folder, "-odd folder");
    EXPECT_EQ(parsed.options.patterns, std::vector<std::string>{"-x"});

    parsed = ParseArguments({"-rLq", "a"});
    EXPECT_TRUE(parsed.options.followLinks && parsed.options.quiet);
    parsed = ParseArguments({"--follow", "--quiet", "a"});
    EXPECT_TRUE(parsed.options.followLinks && parsed.options.quiet);

    parsed = ParseArguments({"--header", "-", "x"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.header);
    EXPECT_EQ(parsed.options.folder, "-");
    EXPECT_EQ(parsed.options.patterns, std::vector<std::string>{"x"});
    // "" is a PATTERN too, and one that could match nothing.
    EXPECT_EQ(ParseArguments({"-", ""}).error, "PATTERN '' is empty; give '*' for every file");

    parsed = ParseArguments({"a", "*.mp3", "--exclude", ".git", "*.flac", "--exclude=node_modules", "x"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.patterns, (std::vector<std::string>{"*.mp3", "*.flac", "x"}));
    EXPECT_EQ(parsed.options.excludes, (std::vector<std::string>{".git", "node_modules"}));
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
        {{""}, "FOLDER is empty (''); give '.' for the current folder"},
        {{"", "x.tmp", "-r"}, "FOLDER is empty (''); give '.' for the current folder"},
        {{"a", "*.txt", "sub/*.mp3"},
         "PATTERNs '*.txt' and 'sub/*.mp3' look in different subfolders; give them one each in a search of its own"},
        {{"a", "--exclude", ""}, "--exclude '': give a folder name, such as node_modules or '.*'"},
        {{"a", "--exclude", "x/.git"}, "--exclude 'x/.git': give a folder name, not a path"},
        {{"a", "*.mp3", "", "*.flac"}, "PATTERN '' is empty; give '*' for every file"},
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

// "..", roots, drives and shares would take the search, and "-0 | xargs rm"
// with it, out of FOLDER; "." elements and doubled separators stay inside.
TEST(Options, PatternsOnlyGoDownIntoFolder) {
    using Folders = std::vector<std::string>;
    constexpr bool kBackslashSeparates = platform::kHostSeparator == '\\';
    const struct {
        const char* pattern;
        const char* why;  // the reason the message gives, or nullptr when the pattern is taken
        std::vector<std::string> folders;
    } cases[] = {
        {"*.mp3", nullptr, {}},
        {"cache/*.txt", nullptr, {"cache"}},
        // On Linux a "\\" is part of a name, as in any Linux path.
        {"cache\\sub\\*.txt", nullptr, kBackslashSeparates ? Folders{"cache", "sub"} : Folders{}},
        {"./*.txt", nullptr, {}},
        {"a/./b//c/x", nullptr, {"a", "b", "c"}},
        {"a.b/..c/x..", nullptr, {"a.b", "..c"}},
        {"~/x", nullptr, {"~"}},
        {"", "is empty", {}},
        {"sub/", "names no file", {}},
        {"a\\b\\", "names no file", {}},
        {"./", "names no file", {}},
        {"../*.tmp", "goes up", {}},
        {"..\\*.tmp", "goes up", {}},
        {"..", "goes up", {}},
        {"a/..", "goes up", {}},
        {"a/../b", "goes up", {}},
        {"a\\..\\..\\etc\\passwd", "goes up", {}},
        {".../x", "goes up", {}},
        {".. /x", "goes up", {}},
        {"/x/keep.tmp", "is a whole path", {}},
        {"\\x", "is a whole path", {}},
        {"/", "is a whole path", {}},
        {"\\\\server\\share\\x", "names a share", {}},
        {"//server/share/x", "names a share", {}},
        {"C:x", "names a drive", {}},
        {"c:\\x\\*.txt", "names a drive", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const auto problem = cli::PatternProblem(c.pattern);
        const std::string error = ParseArguments({"folder", c.pattern}).error;
        if (c.why == nullptr) {
            EXPECT_EQ(problem, std::nullopt);
            EXPECT_EQ(error, "");
            EXPECT_EQ(cli::SplitPattern(c.pattern).folders, c.folders);
        } else {
            ASSERT_TRUE(problem.has_value());
            EXPECT_NE(problem->find(c.why), std::string::npos) << *problem;
            EXPECT_EQ(error, *problem);
        }
    }
    EXPECT_EQ(cli::SplitPattern("a/./b//*.mp3").FolderText(), "a\\b\\");
    EXPECT_EQ(cli::SplitPattern("a/./b//*.mp3").name, "*.mp3");
}

// An argument echoed in a message can neither drive the terminal nor fill it.
TEST(Options, MessagesShowArgumentsSafelyAndShort) {
    const std::string error = ParseArguments({"a", "--format", "\x1b]0;PWNED\x07" + std::string(100000, 'x')}).error;
    EXPECT_EQ(error.find('\x1b'), std::string::npos);
    EXPECT_EQ(error.rfind("unknown format '?]0;PWNED?xxx", 0), 0u) << error.substr(0, 40);
    EXPECT_LT(error.size(), 300u);
    EXPECT_NE(error.find("x\xE2\x80\xA6' (tsv, csv or json)"), std::string::npos);
    // Cut between characters, never inside one.
    EXPECT_EQ(cli::ArgumentText("\xC3\xA9\xC3\xA9", 3), "\xC3\xA9\xE2\x80\xA6");
    EXPECT_EQ(cli::ArgumentText("short"), "short");
}

TEST(Options, HelpNamesEveryOption) {
    const std::string help = cli::HelpText();
    for (const char* option : {"-r, --recursive", "--format", "tsv", "csv", "json", "--header", "-0, --null",
                               "-L, --follow", "-q, --quiet", "-h, --help", "--version", "Exit status", "--exclude",
                               "--size", "--newer", "--older", "--created-newer", "--created-older"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

// Each system's help shows its own paths, quoting and shells.
TEST(Options, HelpSpeaksTheSystemsLanguage) {
    const std::string linux = cli::HelpText(cli::HelpSystem::Linux);
    const std::string windows = cli::HelpText(cli::HelpSystem::Windows);
    for (const char* only : {"/home/me/Music", "'*.mp3'", "xargs -0 -r rm --", "~/Music"}) {
        EXPECT_NE(linux.find(only), std::string::npos) << only;
        EXPECT_EQ(windows.find(only), std::string::npos) << only;
    }
    for (const char* only : {"C:\\Users\\me\\Music", "\"*.mp3\"", "PowerShell", "ConvertFrom-Json", "(cmd)"}) {
        EXPECT_NE(windows.find(only), std::string::npos) << only;
        EXPECT_EQ(linux.find(only), std::string::npos) << only;
    }
    EXPECT_EQ(windows.find("xargs"), std::string::npos);
}

}  // namespace
