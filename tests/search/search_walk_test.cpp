// The one-pass search on its own: what the command-line finder's tests
// cannot see from outside (descriptors, stopping, the texts it reports).
#include <gtest/gtest.h>

#include <filesystem>

#include "fileclasses/SearchWalk.h"
#include "tests/support/DeepChain.h"
#include "tests/support/TempTree.h"

namespace {

using testsupport::TempTree;

// Records what the search reports; stops after `stopAfter` files.
class Recorder : public search::SearchEvents {
public:
    bool Found(const search::FoundFile& file) override {
        files.push_back(std::string(file.folder) + std::string(file.name));
        sizes.push_back(file.Facts() ? file.Facts()->size : -1);
        peakDescriptors = std::max(peakDescriptors, testsupport::OpenDescriptorCount());
        return files.size() < stopAfter;
    }
    void CannotRead(std::string_view folder, const std::string& problem) override {
        failures.push_back(std::string(folder) + ": " + problem);
    }

    std::vector<std::string> files;
    std::vector<std::int64_t> sizes;
    std::vector<std::string> failures;
    std::size_t stopAfter = SIZE_MAX;
    int peakDescriptors = 0;
};

search::SearchEnd Search(const std::string& spec, Recorder& recorder, bool followLinks = false,
                         bool factsAhead = false) {
    return search::SearchTree(spec, {true, followLinks, factsAhead}, recorder);
}

// Far deeper than the process may hold descriptors for, a folder above the
// ones held open must be opened again on the way back, with its facts.
TEST(SearchTree, ThousandsOfLevelsWithFewDescriptors) {
    TempTree tree;
    tree.Add("top.mp3", "abc");
    tree.MapDrive('X');
    const testsupport::DeepChain chain(tree.root(), 3000);
    const int before = testsupport::OpenDescriptorCount();
    for (const bool factsAhead : {false, true}) {
        Recorder recorder;
        EXPECT_EQ(Search("X:\\*.mp3", recorder, false, factsAhead), search::SearchEnd::Complete);
        EXPECT_EQ(recorder.files, (std::vector<std::string>{chain.Bottom() + "deep.mp3", "X:\\top.mp3"}));
        EXPECT_EQ(recorder.sizes, (std::vector<std::int64_t>{0, 3}));
        EXPECT_LT(recorder.peakDescriptors - before, 100);
        EXPECT_EQ(testsupport::OpenDescriptorCount(), before);
    }
}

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
    EXPECT_EQ(missing.failures, std::vector<std::string>{"X:\\nothing\\: No such file or directory"});
}

// With the facts asked ahead the walk runs ahead of the rows, by more
// folders than it queues at once here: the rows, their order and their
// facts must be those of the plain walk.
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
}

// Linked folders are entered only when asked for, and then never one that
// leads back to a folder of the current descent.
TEST(SearchTree, LinkedFoldersOnlyWhenAsked) {
    TempTree tree({"A/a.mp3", "B/b.mp3"});
    tree.MapDrive('X');
    std::filesystem::create_directory_symlink("../B", tree.path("A/toB"));
    std::filesystem::create_directory_symlink("..", tree.path("B/up"));
    Recorder plain, followed;
    Search("X:\\*.mp3", plain);
    Search("X:\\*.mp3", followed, true);
    EXPECT_EQ(plain.files, (std::vector<std::string>{"X:\\A\\a.mp3", "X:\\B\\b.mp3"}));
    EXPECT_EQ(followed.files, (std::vector<std::string>{"X:\\A\\toB\\b.mp3", "X:\\A\\a.mp3", "X:\\B\\b.mp3"}));
}

}  // namespace
