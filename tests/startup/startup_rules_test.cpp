// Start-up's rules, the same under every front end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/mdlMain.h"
#include "platform/runtime/AppTitle.h"
#include "ui/mdlModes.h"

namespace {

using mdlMain::StartRequest;

std::string Shown(const StartRequest& request) {
    if (!request.error.empty()) return "error: " + request.error;
    return std::string(request.minimised ? "min " : "") + (request.recursive ? "rec " : "") +
           (request.search ? "search " : "") + (request.help ? "help " : "") + "[" + request.folder.value_or("-") +
           "] [" + request.pattern.value_or("-") + "]";
}

// [-st] [-r] [--search] [-h] [--] [FOLDER [PATTERN]]
TEST(StartArguments, FolderPatternAndOptions) {
    const struct {
        std::vector<std::string> arguments;
        std::string request;
    } cases[] = {
        {{}, "[-] [-]"},
        {{"-st"}, "min [-] [-]"},
        {{"/srv/music"}, "[/srv/music] [-]"},
        {{"-st", "D:\\Music\\", "*.flac"}, "min [D:\\Music\\] [*.flac]"},
        {{"C:\\", "*.mp3", "--search"}, "search [C:\\] [*.mp3]"},
        {{"--search", "-st", "x"}, "min search [x] [-]"},
        {{"-r", "x"}, "rec [x] [-]"},
        {{"x", "--recursive", "*.txt"}, "rec [x] [*.txt]"},
        {{"-h"}, "help [-] [-]"},
        {{"x", "--help"}, "help [x] [-]"},
        {{"", "*.txt"}, "[] [*.txt]"},  // an empty folder stays empty, for the window to refuse
        {{"-", "*"}, "[-] [*]"},         // "-" alone is a folder's name, as for tarnwick-find
        {{"/st"}, "[/st] [-]"},
        // After "--" every argument is a folder or a pattern, "--" too.
        {{"--", "-st", "--search"}, "[-st] [--search]"},
        {{"-r", "--", "--", "-reverse"}, "rec [--] [-reverse]"},
        {{"--search", "--", "-platform", "*"}, "search [-platform] [*]"},
        // Nothing is guessed: an option the window does not know, or a
        // third folder or pattern, is a usage error, the first one said.
        {{"a", "b", "c"}, "error: one folder and one pattern at most: 'c' is a third"},
        {{"--", "a", "b", "-c"}, "error: one folder and one pattern at most: '-c' is a third"},
        {{"--bogus", "/tmp"}, "error: unknown option '--bogus'"},
        {{"/tmp", "-ST"}, "error: unknown option '-ST'"},
        {{"-st "}, "error: unknown option '-st '"},
        {{"-rst"}, "error: unknown option '-rst'"},
        {{"--search=yes"}, "error: unknown option '--search=yes'"},
        {{"-platform", "offscreen", "-x"}, "error: unknown option '-platform'"},
        {{"--help", "a", "b", "c"}, "error: one folder and one pattern at most: 'c' is a third"},
    };
    for (const auto& c : cases) {
        const StartRequest request = mdlMain::ReadStartArguments(c.arguments);
        EXPECT_EQ(Shown(request), c.request);
    }
}

TEST(StartArguments, TheUsageNamesEveryOption) {
    const std::string usage = mdlMain::UsageText();
    EXPECT_TRUE(usage.starts_with("Usage: tarnwick [-st] [-r] [--search] [--] [FOLDER [PATTERN]]\n")) << usage;
    for (const char* option : {"-r, --recursive", "--search", "-st", "-h, --help", "--  "})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_EQ(mdlMain::UsageErrorText(mdlMain::ReadStartArguments({"--bogus"})),
              "tarnwick: unknown option '--bogus' (see 'tarnwick --help')");
}

// The command line as Windows hands it to the program: a folder from the
// desktop comes quoted, a drive root or a folder with its trailing "\"
// included.
TEST(StartArguments, CommandLineSplitAsFoldersComeQuoted) {
    const struct {
        const char* line;
        std::vector<std::string> arguments;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"-st", {"-st"}},
        {R"("C:\")", {"C:\\"}},
        {R"("C:\Users\me\My Music\" *.mp3 --search)", {"C:\\Users\\me\\My Music\\", "*.mp3", "--search"}},
        {R"(  D:\x   "a b"c  "")", {"D:\\x", "a bc", ""}},
        {"\"\\\\server\\share\\\"\t\"*\"", {"\\\\server\\share\\", "*"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(mdlMain::SplitCommandLine(c.line), c.arguments);
    }
    const char* argv[] = {"tarnwick", "-st", "/x y"};
    EXPECT_EQ(mdlMain::Arguments(3, argv), (std::vector<std::string>{"-st", "/x y"}));
}

TEST(Identity, InitAppInfoSetsTheSameValuesEveryTime) {
    for (int i = 0; i < 3; ++i) {
        mdlModes::InitAppInfo();
        EXPECT_EQ(mdlModes::gsAppName, "Tarnwick");
        EXPECT_EQ(mdlModes::gsAppVersion, "1.0");
        EXPECT_EQ(mdlModes::gsTitleColor, "8421631");
        EXPECT_EQ(rt::AppTitle(), "Tarnwick 1.0");
    }
}

}  // namespace
