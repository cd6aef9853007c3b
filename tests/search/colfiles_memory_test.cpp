// Running out of memory in the middle of a search: the failure reaches the
// caller, the files added until then stay, no descriptor stays open, and the
// next search starts afresh. Its own executable, as it replaces operator new
// (FailingNew.cpp).
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "fileclasses/colFiles.h"
#include "tests/search/FailingNew.h"
#include "tests/search/SearchSupport.h"
#include "tests/support/TempTree.h"

namespace {

TEST(LoadFiles, OutOfMemoryAtAnyPointPassesOutCleanly) {
    testsupport::TempTree tree({"a.mp3", "b.mp3", "S/c.mp3", "S/T/d.mp3", "S/T/e.mp3", "U/f.mp3"});
    tree.MapDrive('X');
    colFiles files;
    files.LoadFiles("X:\\*.mp3", true);
    const auto complete = searchtest::Names(files);
    const int descriptors = testsupport::OpenDescriptorCount();

    bool finished = false;
    long failAfter = 0;
    for (; !finished; ++failAfter) {
        searchtest::RecordingSink sink;
        sink.log.reserve(1000);  // the sink's own allocations are not under test
        testsupport::FailAllocationAfter(failAfter);
        try {
            files.LoadFiles("X:\\*.mp3", true, &sink);
            finished = true;
        } catch (const std::bad_alloc&) {
        }
        testsupport::FailAllocationAfter(-1);
        // What was added stays: a beginning of the complete result.
        const auto kept = searchtest::Names(files);
        ASSERT_LE(kept.size(), complete.size());
        EXPECT_TRUE(std::equal(kept.begin(), kept.end(), complete.begin())) << "failing after " << failAfter;
        EXPECT_EQ(testsupport::OpenDescriptorCount(), descriptors) << "failing after " << failAfter;
        // iDepth came back to 0: the next search starts a new collection.
        EXPECT_EQ(files.LoadFiles("X:\\*.mp3", true), static_cast<std::int32_t>(complete.size()));
    }
    EXPECT_GT(failAfter, 20);  // the search allocates all along, so it failed in many places
}

}  // namespace
