// colFiles::LoadFiles where Linux alone has the machinery: folder loops
// through links, thousands of levels, unreadable folders, names no Windows
// name can be.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fileclasses/colFiles.h"
#include "fsutil/ts.h"
#include "tests/search/SearchSupport.h"
#include "tests/support/DeepChain.h"
#include "tests/support/TempTree.h"

namespace fs = std::filesystem;
using searchtest::Relative;
using searchtest::Search;
using testsupport::TempTree;

namespace {

using Strings = std::vector<std::string>;

// Links back to a folder of the current descent are passed over; a link to
// a sibling is entered and its files listed again.
TEST(LoadFiles, FolderLoopsEndWhileSiblingLinksAreEntered) {
    TempTree tree({"a.mp3", "sub/b.mp3"});
    tree.MapDrive('X');
    fs::create_directory_symlink(".", tree.path("self"));
    fs::create_directory_symlink("sub", tree.path("sib"));
    fs::create_directory_symlink("..", tree.path("sub/up"));
    fs::create_directory_symlink(tree.root(), tree.path("sub/top"));
    EXPECT_EQ(Search("X:\\*.mp3"), (Strings{"sib/b.mp3", "sub/b.mp3", "a.mp3"}));
}

TEST(LoadFiles, LoopBetweenTwoFoldersEnds) {
    TempTree tree({"A/a.mp3", "B/b.mp3"});
    tree.MapDrive('X');
    fs::create_directory_symlink("../B", tree.path("A/toB"));
    fs::create_directory_symlink("../A", tree.path("B/toA"));
    EXPECT_EQ(Search("X:\\*.mp3"), (Strings{"A/toB/b.mp3", "A/a.mp3", "B/toA/a.mp3", "B/b.mp3"}));
}

// However many links lead to a folder or to one above it, it is searched at
// most once by way of links, besides once where it lies.
TEST(LoadFiles, FolderSearchedOnceMoreByLinksAtMost) {
    TempTree tree({"T/t.mp3", "T/S/s.mp3"});
    tree.MapDrive('X');
    for (const auto& [link, target] : std::vector<std::pair<std::string, std::string>>{
             {"l1", "T"}, {"l2", "T"}, {"l3", "T/S"}, {"T/S/up", "../../T"}})
        fs::create_directory_symlink(tree.path(target), tree.path(link));
    EXPECT_EQ(Search("X:\\*.mp3"), (Strings{"l1/S/s.mp3", "l1/t.mp3", "T/S/s.mp3", "T/t.mp3"}));
}

// Links that lead into each other in every folder: without the bound the
// work doubles with each level.
TEST(LoadFiles, LinkLatticeEnds) {
    TempTree tree({"d0/f.mp3"});
    tree.MapDrive('X');
    std::string folder = "d0";
    for (int level = 1; level <= 8; ++level) {
        const std::string next = folder + "/d" + std::to_string(level);
        tree.Add(next + "/f.mp3");
        fs::create_directory_symlink("d" + std::to_string(level), tree.path(folder + "/a"));
        fs::create_directory_symlink("d" + std::to_string(level), tree.path(folder + "/b"));
        folder = next;
    }
    colFiles files;
    EXPECT_EQ(files.LoadFiles("X:\\*.mp3", true), 9 + 8);  // where each lies, and d1 to d8 once more
}

TEST(LoadFiles, ThousandsOfLevels) {
    TempTree tree({"top.mp3"});
    tree.MapDrive('X');
    const testsupport::DeepChain chain(tree.root(), 3000);
    colFiles files;
    EXPECT_EQ(files.LoadFiles("X:\\*.mp3", true), 2);
    EXPECT_EQ(files.Item(1)->sFilename(), chain.Bottom() + "deep.mp3");
    EXPECT_EQ(files.Item(2)->sFilename(), "X:\\top.mp3");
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
