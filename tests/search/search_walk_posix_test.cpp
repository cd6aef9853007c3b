// The one-pass search where Linux alone has the machinery: thousands of
// levels held with few descriptors, a low descriptor limit, and folder links.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/search/WalkSupport.h"
#include "tests/support/DeepChain.h"
#include "tests/support/DescriptorLimit.h"
#include "tests/support/TempTree.h"

namespace {

using testsupport::TempTree;
using walktest::Recorder;
using walktest::Search;
using testsupport::DescriptorLimit;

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

// Under a low descriptor limit the walk holds fewer folders and waits for a
// descriptor rather than skip a folder: nothing is lost, facts asked ahead
// or not, folders listed ahead or not, with a handful of descriptors free.
TEST(SearchTree, NothingLostUnderALowDescriptorLimit) {
    TempTree tree;
    for (int folder = 0; folder < 300; ++folder)
        for (int file = 0; file < 5; ++file) tree.Add("wide/f" + std::to_string(folder) + "/x" + std::to_string(file) + ".mp3");
    tree.Add("deep/");
    tree.MapDrive('X');
    const testsupport::DeepChain chain(tree.path("deep"), 3000, "d", true);
    struct Case {
        const char* spec;
        rlim_t limit;
        std::size_t files;
    };
    for (const Case& c :
         {Case{"X:\\deep\\*.mp3", 32, 3001}, Case{"X:\\wide\\*.mp3", 64, 1500}, Case{"X:\\wide\\*.mp3", 128, 1500}})
        for (const bool factsAhead : {false, true})
            for (const std::size_t helpers : {0, 4}) {
                Recorder recorder;
                {
                    const DescriptorLimit limit(c.limit);
                    EXPECT_EQ(Search(c.spec, recorder, false, factsAhead, helpers), search::SearchEnd::Complete);
                }
                SCOPED_TRACE(std::string(c.spec) + " under " + std::to_string(c.limit) + ", helpers " +
                             std::to_string(helpers));
                EXPECT_EQ(recorder.files.size(), c.files);
                EXPECT_EQ(std::count(recorder.sizes.begin(), recorder.sizes.end(), -1), 0);
                EXPECT_EQ(recorder.failures, std::vector<std::string>{});
            }
}

// Linked folders are entered only when asked for, and then only those
// outside the searched folder (links_posix_test.cpp has the whole rule).
TEST(SearchTree, LinkedFoldersOnlyWhenAsked) {
    TempTree tree({"in/A/a.mp3", "in/B/b.mp3", "out/c.mp3"});
    tree.MapDrive('X');
    std::filesystem::create_directory_symlink("../B", tree.path("in/A/toB"));
    std::filesystem::create_directory_symlink("../../out", tree.path("in/A/toOut"));
    Recorder plain, followed;
    Search("X:\\in\\*.mp3", plain);
    Search("X:\\in\\*.mp3", followed, true);
    EXPECT_EQ(plain.files, (std::vector<std::string>{"X:\\in\\A\\a.mp3", "X:\\in\\B\\b.mp3"}));
    EXPECT_EQ(followed.files, (std::vector<std::string>{"X:\\in\\A\\toOut\\c.mp3", "X:\\in\\A\\a.mp3",
                                                         "X:\\in\\B\\b.mp3"}));
}

}  // namespace
