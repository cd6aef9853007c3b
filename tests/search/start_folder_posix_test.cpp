// The folder a search begins in, where Linux has the machinery: without
// following links, nothing the pattern names leads outside the folder,
// whatever the link is called and whenever it appears.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fileclasses/StartFolder.h"
#include "tests/search/WalkSupport.h"
#include "tests/support/TempTree.h"

namespace {

using Failure = search::StartFolder::Failure;
using testsupport::TempTree;

std::vector<std::string> Found(search::StartFolder& start) {
    walktest::Recorder recorder;
    search::SearchFrom(std::move(start.folder), start.text, "*", {true}, recorder);
    return recorder.files;
}

// A link named as a folder the system would read otherwise: "e." (a
// trailing dot), "u?" beside a real "u!" that the wildcard matches.
TEST(StartFolder, ALinkIsRefusedWhateverItIsCalled) {
    TempTree secret({"SECRET.txt"});
    TempTree tree({"u!/mine.txt"});
    const std::string root = tree.MapDrive('X');
    for (const std::string name : {"e.", "u?", "e", "e "})
        std::filesystem::create_directory_symlink(secret.root(), tree.path(name));
    for (const std::string name : {"e.", "u?", "e", "e "}) {
        SCOPED_TRACE(name);
        search::StartFolder start = search::OpenStart({root, {name}, false, {}});
        EXPECT_EQ(start.failure, Failure::Link) << start.problem;
        EXPECT_FALSE(start.folder.IsOpen());
        search::StartFolder followed = search::OpenStart({root, {name}, true, {}});
        ASSERT_TRUE(followed.Opened()) << followed.problem;
        EXPECT_EQ(Found(followed), std::vector<std::string>{root + name + "\\SECRET.txt"});  // with -L only
    }
    search::StartFolder real = search::OpenStart({root, {"u!"}, false, {}});
    EXPECT_EQ(Found(real), std::vector<std::string>{root + "u!\\mine.txt"});
}

// The subfolder swapped for a link just before it is opened is refused; one
// swapped after it was opened is searched as it was opened, never the link.
TEST(StartFolder, ASwapAroundTheOpenLeadsNowhereElse) {
    TempTree secret({"SECRET.txt"});
    TempTree tree({"sub/deeper/mine.txt"});
    const std::string root = tree.MapDrive('X');
    const auto swap = [&](const std::string& folder) {
        std::filesystem::rename(tree.path(folder), tree.path("moved-" + std::to_string(getpid())));
        std::filesystem::create_directory_symlink(secret.root(), tree.path(folder));
    };
    const auto undo = [&](const std::string& folder) {
        std::filesystem::remove(tree.path(folder));
        std::filesystem::rename(tree.path("moved-" + std::to_string(getpid())), tree.path(folder));
    };

    search::StartFolder before = search::OpenStart({root, {"sub"}, false, [&](std::string_view name) { swap(std::string(name)); }});
    EXPECT_EQ(before.failure, Failure::Link);
    undo("sub");

    // "sub" is open when "deeper" is about to be: the swap comes too late.
    search::StartFolder after = search::OpenStart({root, {"sub", "deeper"}, false, [&](std::string_view name) {
                                                       if (name == "deeper") swap("sub");
                                                   }});
    ASSERT_TRUE(after.Opened()) << after.problem;
    EXPECT_EQ(Found(after), std::vector<std::string>{root + "sub\\deeper\\mine.txt"});
    undo("sub");
}

// The exact name wins over one that differs only in case.
TEST(StartFolder, TheExactNameBeforeAnyOtherCase) {
    TempTree tree({"a/lower.txt", "A/upper.txt"});
    const std::string root = tree.MapDrive('X');
    search::StartFolder upper = search::OpenStart({root, {"A"}, false, {}});
    EXPECT_EQ(Found(upper), std::vector<std::string>{root + "A\\upper.txt"});
    search::StartFolder lower = search::OpenStart({root, {"a"}, false, {}});
    EXPECT_EQ(Found(lower), std::vector<std::string>{root + "a\\lower.txt"});
}

}  // namespace
