// colFiles::LoadFiles where Linux alone has the machinery: thousands of
// levels, unreadable folders, names no Windows name can be. Its links are
// tested with the command line's (links_posix_test.cpp).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fileclasses/colFiles.h"
#include "fsutil/ts.h"
#include "tests/search/SearchSupport.h"
#include "tests/support/DeepChain.h"
#include "tests/support/DescriptorLimit.h"
#include "tests/support/TempTree.h"

namespace fs = std::filesystem;
using searchtest::Relative;
using searchtest::Search;
using testsupport::TempTree;

namespace {

using Strings = std::vector<std::string>;

TEST(LoadFiles, ThousandsOfLevels) {
    TempTree tree({"top.mp3"});
    tree.MapDrive('X');
    const testsupport::DeepChain chain(tree.root(), 3000);
    colFiles files;
    EXPECT_EQ(files.LoadFiles("X:\\*.mp3", true), 2);
    EXPECT_EQ(files.Item(1)->sFilename(), chain.Bottom() + "deep.mp3");
    EXPECT_EQ(files.Item(2)->sFilename(), "X:\\top.mp3");
}

// With 32 descriptors the collection still finds a file in every folder of
// a chain 3,000 deep.
TEST(LoadFiles, ThousandsOfLevelsUnderALowDescriptorLimit) {
    TempTree tree;
    tree.MapDrive('X');
    const testsupport::DeepChain chain(tree.root(), 3000, "d", true);
    colFiles files;
    {
        const testsupport::DescriptorLimit limit(32);
        EXPECT_EQ(files.LoadFiles("X:\\*.mp3", true), 3001);
    }
    EXPECT_EQ(files.FoldersNotRead().size(), 0u);
    EXPECT_EQ(files.Item(1)->sFilename(), chain.Bottom() + "deep.mp3");
}

// A name of 255 host "\\" is 765 bytes once each is shown as U+F05C: the
// search still finds it, inside a folder and in it.
TEST(LoadFiles, NamesOfManyBackslashesAreFound) {
    const std::string longest(255, '\\');
    TempTree tree({"a.mp3", longest + "/" + longest, std::string(73, '\\')});
    tree.MapDrive('X');
    std::string shown;
    for (int i = 0; i < 255; ++i) shown += "\xEF\x81\x9C";
    EXPECT_EQ(Search("X:\\*"), (Strings{shown + "/" + shown, "a.mp3", shown.substr(0, 73 * 3)}));
}

TEST(LoadFiles, BadInputFindsWhatCanBeRead) {
    TempTree tree({"a.mp3", "S/b.mp3", "locked/c.mp3", "x.", "dot./d.mp3", "back\\slash/e.mp3", "\xFF\xFE.mp3"});
    tree.MapDrive('X');
    fs::permissions(tree.path("locked"), fs::perms::none);
    const bool lockedReadable = access(tree.path("locked").c_str(), R_OK) == 0;  // as root

    Strings all = Search("X:\\*");
    Strings expected{"back\xEF\x81\x9Cslash/e.mp3", "dot./d.mp3", "S/b.mp3", "a.mp3", "x.", "\xFF\xFE.mp3"};
    if (lockedReadable) expected.insert(expected.begin() + 2, "locked/c.mp3");
    EXPECT_EQ(all, expected);

    for (const std::string& spec : Strings{"X:\\missing\\*.mp3", "X:\\a.mp3\\*", "X:\\", "\\", "X:\\\\", "X:\\S\\\\",
                                   "X:\\" + std::string(300, 'a') + ".mp3", "X:\\" + std::string(40000, '?'),
                                   "Q:\\*", std::string()})
        EXPECT_EQ(Search(spec), Strings{}) << spec.substr(0, 40);
}

// The folders a search could not read, with the system's reason, in the
// order it met them; the searched folder itself too. A folder that vanishes
// before it is read stands for an unreadable one, even as root.
TEST(LoadFiles, NamesTheFoldersItCouldNotRead) {
    TempTree tree({"A/a.mp3", "B/b.mp3", "C/locked/c.mp3", "D/d.mp3"});
    tree.MapDrive('X');
    fs::permissions(tree.path("C/locked"), fs::perms::none);
    const bool lockedReadable = access(tree.path("C/locked").c_str(), R_OK) == 0;  // as root
    searchtest::RecordingSink sink;
    sink.onRefresh = [&] { fs::remove_all(tree.path("B")); };  // after A's file, before B is entered
    colFiles files;
    EXPECT_EQ(files.LoadFiles("X:\\*.mp3", true, &sink), lockedReadable ? 3 : 2);
    Strings folders;
    for (const auto& [folder, problem] : files.FoldersNotRead()) {
        folders.push_back(folder);
        EXPECT_FALSE(problem.empty()) << folder;
    }
    Strings expected{"X:\\B\\"};
    if (!lockedReadable) expected.push_back("X:\\C\\locked\\");
    EXPECT_EQ(folders, expected);

    EXPECT_EQ(files.LoadFiles("X:\\missing\\*.mp3", true), 0);
    ASSERT_EQ(files.FoldersNotRead().size(), 1u);
    EXPECT_EQ(files.FoldersNotRead()[0].folder, "X:\\missing\\");
    EXPECT_EQ(files.FoldersNotRead()[0].problem, "No such file or directory");

    // Each search starts its own list.
    EXPECT_EQ(files.LoadFiles("X:\\*.mp3", true), lockedReadable ? 3 : 2);
    EXPECT_EQ(files.FoldersNotRead().size(), lockedReadable ? 0u : 1u);
}

TEST(LoadFiles, LeavesNoDescriptorOpen) {
    TempTree tree({"a.mp3", "S/b.mp3", "S/T/c.mp3", "locked/d.mp3"});
    tree.MapDrive('X');
    fs::create_directory_symlink(".", tree.path("S/loop"));
    fs::permissions(tree.path("locked"), fs::perms::none);
    const int before = testsupport::OpenDescriptorCount();
    colFiles files;
    for (int i = 0; i < 200; ++i) {
        files.LoadFiles("X:\\*.mp3", true);
        files.LoadFiles("X:\\missing\\*", true);
        ts::CountMatches("X:\\S\\*");
    }
    EXPECT_EQ(testsupport::OpenDescriptorCount(), before);
}

}  // namespace
