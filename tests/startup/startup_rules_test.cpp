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
    return std::string(request.minimised ? "min " : "") + (request.search ? "search " : "") + "[" +
           request.folder.value_or("-") + "] [" + request.pattern.value_or("-") + "]";
}

// [-st] [--search] [--] [FOLDER [PATTERN]]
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
        {{"a", "b", "c"}, "[a] [b]"},  // further arguments are ignored
        {{"", "*.txt"}, "[] [*.txt]"},  // an empty folder stays empty, for the window to refuse
        {{"--", "-st", "--search"}, "[-st] [--search]"},
        // Not the switch: each of these is a folder.
        {{"-ST"}, "[-ST] [-]"},
        {{"/st"}, "[/st] [-]"},
        {{"-st "}, "[-st ] [-]"},
    };
    for (const auto& c : cases) {
        const StartRequest request = mdlMain::ReadStartArguments(c.arguments);
        EXPECT_EQ(Shown(request), c.request);
    }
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
