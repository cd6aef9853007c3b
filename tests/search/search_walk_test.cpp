// The one-pass search on its own: what the command-line finder's tests
// cannot see from outside (stopping, the texts it reports), on both backends.
#include <gtest/gtest.h>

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
    Recorder first;
    first.stopAfter = 1;
    EXPECT_EQ(Search("X:\\*.mp3", first), search::SearchEnd::Stopped);
    EXPECT_EQ(first.files, std::vector<std::string>{"X:\\A\\a.mp3"});

    Recorder missing;
    EXPECT_EQ(Search("X:\\nothing\\*.mp3", missing), search::SearchEnd::RootUnreadable);
    // The failure carries the system's own words, which differ by backend.
    ASSERT_EQ(missing.failures.size(), 1u);
    EXPECT_EQ(missing.failures[0].rfind("X:\\nothing\\: ", 0), 0u) << missing.failures[0];
    EXPECT_GT(missing.failures[0].size(), std::string("X:\\nothing\\: ").size());
}

}  // namespace
