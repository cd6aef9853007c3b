// The one-pass search on its own: what the command-line finder's tests
// cannot see from outside (stopping, the texts it reports), on both backends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/search/WalkSupport.h"
#include "tests/support/TempTree.h"

namespace {

using testsupport::TempTree;
using walktest::Recorder;
using walktest::Search;

TEST(SearchTree, StopsWhenAskedAndReportsWhatItCannotRead) {
    TempTree tree({"A/a.mp3", "B/b.mp3", "c.mp3"});
    tree.MapDrive('X');
    const int before = testsupport::OpenDescriptorCount();
    for (const bool factsAhead : {false, true}) {
        Recorder first;
        first.stopAfter = 1;
        EXPECT_EQ(Search("X:\\*.mp3", first, false, factsAhead), search::SearchEnd::Stopped);
        EXPECT_EQ(first.files, std::vector<std::string>{"X:\\A\\a.mp3"});
        EXPECT_EQ(testsupport::OpenDescriptorCount(), before);
    }

    Recorder missing;
    EXPECT_EQ(Search("X:\\nothing\\*.mp3", missing), search::SearchEnd::RootUnreadable);
    // The failure carries the system's own words, which differ by backend.
    ASSERT_EQ(missing.failures.size(), 1u);
    EXPECT_EQ(missing.failures[0].rfind("X:\\nothing\\: ", 0), 0u) << missing.failures[0];
    EXPECT_GT(missing.failures[0].size(), std::string("X:\\nothing\\: ").size());
}

// The walk reads every folder whole, past names of many bytes.
TEST(SearchTree, MultiByteNamesKeepTheRestOfTheirFolder) {
    std::string longName;
    for (int i = 0; i < 80; ++i) longName += "\xE6\x97\xA5";  // U+65E5
    TempTree tree({"a.mp3", longName + ".mp3", "\xF0\x9F\x8E\xB5.mp3", longName + "/in.mp3", "z/z.mp3"});
    tree.MapDrive('X');
    Recorder found;
    EXPECT_EQ(Search("X:\\*.mp3", found), search::SearchEnd::Complete);
    std::vector<std::string> expected{"X:\\a.mp3", "X:\\" + longName + ".mp3", "X:\\\xF0\x9F\x8E\xB5.mp3",
                                      "X:\\" + longName + "\\in.mp3", "X:\\z\\z.mp3"};
    std::sort(expected.begin(), expected.end());
    std::sort(found.files.begin(), found.files.end());
    EXPECT_EQ(found.files, expected);
    EXPECT_TRUE(found.failures.empty());
}

// With the facts asked ahead the walk runs ahead of the rows, by more
// folders than it queues at once here and more files than wake the helper:
// the rows, their order and their facts must be those of the plain walk,
// also when the search stops while the helper is busy.
TEST(SearchTree, FactsAskedAheadKeepTheRowsAndTheirOrder) {
    TempTree tree;
    for (int i = 0; i < 300; ++i) {
        const std::string folder = "F" + std::to_string(i) + (i % 3 == 0 ? "/sub/" : "/");
        tree.Add(folder + "one.mp3", std::string(static_cast<std::size_t>(i), 'x'));
        tree.Add(folder + "Two.MP3", "ab");
        tree.Add(folder + "skip.txt");
    }
    tree.MapDrive('X');
    Recorder plain, ahead;
    Search("X:\\*.mp3", plain);
    Search("X:\\*.mp3", ahead, false, true);
    EXPECT_EQ(plain.files.size(), 600u);
    EXPECT_EQ(ahead.files, plain.files);
    EXPECT_EQ(ahead.sizes, plain.sizes);

    const int before = testsupport::OpenDescriptorCount();
    Recorder stopped;
    stopped.stopAfter = 100;
    EXPECT_EQ(Search("X:\\*.mp3", stopped, false, true), search::SearchEnd::Stopped);
    EXPECT_EQ(stopped.sizes, std::vector<std::int64_t>(plain.sizes.begin(), plain.sizes.begin() + 100));
    EXPECT_EQ(testsupport::OpenDescriptorCount(), before);
}

// The first row does not wait for the walk to run ahead: whoever reads the
// rows sees the first folder's as soon as it is done.
TEST(SearchTree, TheFirstRowComesBeforeTheWalkRunsAhead) {
    TempTree tree;
    for (int i = 0; i < 200; ++i) tree.Add("F" + std::to_string(i) + "/one.mp3");
    tree.MapDrive('X');
    struct FirstRow : Recorder {
        void Entering(std::string_view) override { ++entered; }
        bool Found(const search::FoundFile& file) override {
            if (files.empty()) enteredAtFirstRow = entered;
            return Recorder::Found(file);
        }
        int entered = 0;
        int enteredAtFirstRow = 0;
    } recorder;
    Search("X:\\*.mp3", recorder, false, true);
    EXPECT_EQ(recorder.files.size(), 200u);
    EXPECT_EQ(recorder.enteredAtFirstRow, 2);  // the searched folder and the first below it
}

// A skipped folder is never read (never entered), at any depth and in any
// letter case; a file of that name is no folder and stays. A file that
// several patterns choose is found once, in the listing's order.
TEST(SearchTree, SkipsFoldersByNameAndFindsWhatAnyPatternChooses) {
    TempTree tree({"keep/a.mp3", "keep/node_modules/x.mp3", "Node_Modules/deep/y.mp3", "f/node_modules", "b.flac",
                   "c.txt", "node_modules.mp3"});
    tree.MapDrive('X');
    class Entered : public Recorder {
    public:
        void Entering(std::string_view folder) override { folders.emplace_back(folder); }
        std::vector<std::string> folders;
    } events;
    search::SearchOptions options;
    options.recursive = true;
    options.morePatterns = {"*.flac", "B.*", "node_modules"};
    options.skipFolders = {"node_modules"};
    EXPECT_EQ(search::SearchTree("X:\\*.mp3", options, events), search::SearchEnd::Complete);
    EXPECT_EQ(events.files, (std::vector<std::string>{"X:\\f\\node_modules", "X:\\keep\\a.mp3", "X:\\b.flac",
                                                      "X:\\node_modules.mp3"}));
    EXPECT_EQ(events.folders, (std::vector<std::string>{"X:\\", "X:\\f\\", "X:\\keep\\"}));
}

}  // namespace
