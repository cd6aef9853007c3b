// colFiles::LoadFiles on real temporary trees, on both backends: order,
// progress, one pattern at every level, folders vanishing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fileclasses/colFiles.h"
#include "fsutil/ts.h"
#include "tests/search/SearchSupport.h"
#include "tests/support/TempTree.h"

namespace fs = std::filesystem;
using searchtest::Relative;
using searchtest::Search;
using searchtest::RecordingSink;
using testsupport::TempTree;

namespace {

using Strings = std::vector<std::string>;

TEST(LoadFiles, SubfoldersComeFirstDepthFirst) {
    TempTree tree({"a", "b", "S1/c", "S1/T/d", "S2/e"});
    tree.MapDrive('X');
    colFiles files;
    EXPECT_EQ(files.LoadFiles("X:\\*.*", true), 5);
    EXPECT_EQ(Relative(files), (Strings{"S1/T/d", "S1/c", "S2/e", "a", "b"}));
    EXPECT_EQ(files.Item(1)->sFilename(), "X:\\S1\\T\\d");
    // Stored without keys: a full name is no key.
    EXPECT_THROW(files.Item("X:\\S1\\T\\d"), rt::CollectionError);
    EXPECT_EQ(Search("X:\\*.*", false), (Strings{"a", "b"}));
}

TEST(LoadFiles, SinkCourseForOneFolder) {
    TempTree tree({"f1", "f2", "f3", "sub1/", "sub2/"});
    tree.MapDrive('X');
    RecordingSink sink;
    colFiles files;
    EXPECT_EQ(files.LoadFiles("X:\\sub1\\..\\*.*", false, &sink), 3);
    // ".", "..", three files and two folders: seven entries, Max 8.
    Strings expected{"Min 0", "Value 0", "Max 8"};
    for (int i = 1; i <= 7; ++i) {
        expected.push_back("Value " + std::to_string(i));
        expected.push_back("Refresh");
    }
    EXPECT_EQ(sink.log, expected);
}

TEST(LoadFiles, SinkCourseWithoutMatch) {
    TempTree tree({"a.txt"});
    tree.MapDrive('X');
    RecordingSink sink;
    colFiles files;
    EXPECT_EQ(files.LoadFiles("X:\\*.mp3", false, &sink), 0);
    EXPECT_EQ(sink.log, (Strings{"Min 0", "Value 0", "Max 1"}));
}

TEST(LoadFiles, EveryFolderResetsTheSinkForItsOwnPattern) {
    TempTree tree({"a.mp3", "S/b.mp3", "S/c.mp3"});
    tree.MapDrive('X');
    RecordingSink sink;
    Search("X:\\*.mp3", true, &sink);
    EXPECT_EQ(sink.log, (Strings{"Min 0", "Value 0", "Max 2",                   // X:\ holds a.mp3
                                 "Min 0", "Value 0", "Max 3",                   // S holds two
                                 "Value 1", "Refresh", "Value 2", "Refresh",    // S's file pass
                                 "Value 3", "Refresh"}));                       // X:\ goes on from there
}

TEST(LoadFiles, FailingSinksChangeNothing) {
    TempTree tree({"a.mp3", "S/b.mp3", "S/T/c.mp3", "S/T/d.mp3", "S/T/e.mp3"});
    tree.MapDrive('X');
    const Strings expected = Search("X:\\*.mp3");
    EXPECT_EQ(expected.size(), 5u);
    RecordingSink throwing(RecordingSink::Mode::Throwing);
    RecordingSink refusing(RecordingSink::Mode::Refusing);
    EXPECT_EQ(Search("X:\\*.mp3", true, &throwing), expected);
    EXPECT_EQ(Search("X:\\*.mp3", true, &refusing), expected);
    EXPECT_TRUE(throwing.log.empty());
    // T's pass leaves Value at 3 of Max 4; S goes on to 4, X:\ tries 5,
    // is refused, and still refreshes.
    EXPECT_EQ(refusing.log, (Strings{"Min 0", "Value 0", "Max 2", "Min 0", "Value 0", "Max 2", "Min 0", "Value 0",
                                     "Max 4", "Value 1", "Refresh", "Value 2", "Refresh", "Value 3", "Refresh",
                                     "Value 4", "Refresh", "Refresh"}));
}

TEST(LoadFiles, SecondSearchReplacesTheFirst) {
    TempTree tree({"a.mp3", "b.txt"});
    tree.MapDrive('X');
    colFiles files;
    files.Add("C:\\added\\before");
    EXPECT_EQ(files.LoadFiles("X:\\*.mp3"), 1);
    EXPECT_EQ(files.LoadFiles("X:\\*.txt"), 1);
    EXPECT_EQ(Relative(files), (Strings{"b.txt"}));
}

// The objects a search makes share blocks; each still lives as long as
// anyone holds it, and a new search or Clear leaves the held ones alone.
TEST(LoadFiles, AFileObjectHeldOutlivesItsCollection) {
    std::vector<std::string> names;
    for (int i = 0; i < 600; ++i) names.push_back("f" + std::to_string(1000 + i));  // three blocks and more
    TempTree tree(names);
    tree.MapDrive('X');
    colFiles files;
    ASSERT_EQ(files.LoadFiles("X:\\*", false), 600);
    const std::shared_ptr<clsFile> first = files.Item(1);
    const std::shared_ptr<clsFile> last = files.Item(600);
    EXPECT_NE(first->sFilename(), last->sFilename());
    files.Clear();
    files.LoadFiles("X:\\f1599");
    EXPECT_EQ(files.Count(), 1);
    EXPECT_EQ(first->sFilename(), "X:\\f1000");
    EXPECT_EQ(last->sFilename(), "X:\\f1599");
    EXPECT_EQ(files.Item(1)->sFilename(), "X:\\f1599");
    EXPECT_NE(files.Item(1).get(), last.get());  // a new object, not the held one
    last->sFilename("X:\\renamed");
    EXPECT_EQ(files.Item(1)->sFilename(), "X:\\f1599");
}

TEST(LoadFiles, SearchStartedFromTheSinkAppends) {
    TempTree tree({"a.mp3", "b.txt"});
    tree.MapDrive('X');
    colFiles files;
    RecordingSink sink;
    bool once = true;
    sink.onRefresh = [&] {
        if (once) files.LoadFiles("X:\\*.txt");
        once = false;
    };
    EXPECT_EQ(files.LoadFiles("X:\\*.mp3", false, &sink), 2);
    EXPECT_EQ(Relative(files), (Strings{"a.mp3", "b.txt"}));
    EXPECT_EQ(files.LoadFiles("X:\\*.mp3"), 1);  // outermost again: iDepth came back to 0
}

// The pattern reaches every folder as it stands: ".*" stays dot-names only
// and ".bashrc" stays ".bashrc" (rebuilt from its name parts they would
// become "*" and "bashrc").
TEST(LoadFiles, SamePatternInEveryFolder) {
    TempTree tree({".bashrc", "visible", "S/.bashrc", "S/bashrc", "S/.profile", "S/T/x", "S/T/y"});
    tree.MapDrive('X');
    EXPECT_EQ(Search("X:\\.*"), (Strings{"S/.bashrc", "S/.profile", ".bashrc"}));
    EXPECT_EQ(Search("X:\\.bashrc"), (Strings{"S/.bashrc", ".bashrc"}));
    EXPECT_EQ(Search("X:\\S\\*"), (Strings{"S/T/x", "S/T/y", "S/.bashrc", "S/.profile", "S/bashrc"}));
}

// A pattern holding "/" names a subfolder: its files are named there, so
// nothing outside it is ever listed under its name.
TEST(LoadFiles, PatternWithSlashNamesFilesInTheirFolder) {
    TempTree tree;
    tree.Add("d/config.txt", "keep\n");
    tree.Add("d/cache/config.txt", "tmp\n");
    tree.MapDrive('X');
    for (const std::string& spec : Strings{"X:\\d\\cache/*.txt", "X:\\d/cache/*.txt", "X:\\d\\cache\\*.txt"}) {
        colFiles files;
        ASSERT_EQ(files.LoadFiles(spec, false), 1) << spec;
        EXPECT_EQ(Relative(files), (Strings{"d/cache/config.txt"})) << spec;
        EXPECT_EQ(files.Item(1)->lSize(), 4) << spec;
    }
}

TEST(LoadFiles, FolderVanishingDuringTheSearch) {
    TempTree tree({"A/a.mp3", "B/b.mp3", "c.mp3"});
    tree.MapDrive('X');
    RecordingSink sink;
    sink.onRefresh = [&] { fs::remove_all(tree.path("B")); };  // after A's file, before B is entered
    EXPECT_EQ(Search("X:\\*.mp3", true, &sink), (Strings{"A/a.mp3", "c.mp3"}));
}

}  // namespace
