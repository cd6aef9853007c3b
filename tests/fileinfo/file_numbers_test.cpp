#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "fileclasses/clsFile.h"
#include "fsutil/ts.h"
#include "platform/HostPaths.h"
#include "platform/runtime/FileNumbers.h"
#include "tests/support/TempTree.h"

using testsupport::TempTree;

namespace {

class FileNumbers : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetMappings();
        tree.MapDrive('T');
        tree.Add("f.txt", "0123456789");
    }
    void TearDown() override { platform::ResetMappings(); }

    TempTree tree{"empty.txt", "dir/"};
};

TEST_F(FileNumbers, LengthByName) {
    EXPECT_EQ(rt::FileLength(tree.Windows("f.txt")), 10);
    EXPECT_EQ(rt::FileLength(tree.Windows("empty.txt")), 0);
    EXPECT_THROW(rt::FileLength(tree.Windows("missing.txt")), rt::FileError);
    EXPECT_THROW(rt::FileLength(tree.Windows("dir")), rt::FileError);
    EXPECT_THROW(rt::FileLength(R"(Q:\x)"), rt::FileError);
}

TEST_F(FileNumbers, OpenMeasureAndClose) {
    const std::int32_t number = rt::NextFreeFileNumber();
    EXPECT_GE(number, 1);
    rt::OpenForInput(number, tree.Windows("f.txt"));
    EXPECT_NE(rt::NextFreeFileNumber(), number);
    EXPECT_THROW(rt::OpenForInput(number, tree.Windows("f.txt")), rt::FileError);
    EXPECT_EQ(rt::OpenFileLength(number), 10);
    rt::CloseFileNumber(number);
    EXPECT_EQ(rt::NextFreeFileNumber(), number);
    EXPECT_THROW(rt::OpenFileLength(number), rt::FileError);
    EXPECT_NO_THROW(rt::CloseFileNumber(number));
    EXPECT_THROW(rt::OpenForInput(number, tree.Windows("missing.txt")), rt::FileError);
    EXPECT_THROW(rt::OpenForInput(number, tree.Windows("dir")), rt::FileError);
    EXPECT_THROW(rt::OpenForInput(0, tree.Windows("f.txt")), rt::FileError);
    EXPECT_THROW(rt::OpenForInput(256, tree.Windows("f.txt")), rt::FileError);
    EXPECT_EQ(rt::NextFreeFileNumber(), number);
}

TEST_F(FileNumbers, LengthByOpen) {
    EXPECT_EQ(ts::FileLengthByOpen(tree.Windows("f.txt")), 10);
    EXPECT_EQ(ts::FileLengthByOpen(tree.Windows("empty.txt")), 0);
    EXPECT_EQ(ts::FileLengthByOpen(tree.Windows("missing.txt")), 0);
    EXPECT_EQ(ts::FileLengthByOpen(tree.Windows("dir")), 0);
}

// With every number taken, the length by open raises the run time's error,
// and the size of the file object still does not.
TEST_F(FileNumbers, NoNumberFree) {
    std::vector<std::int32_t> taken;
    try {
        for (;;) {
            const std::int32_t number = rt::NextFreeFileNumber();
            rt::OpenForInput(number, tree.Windows("empty.txt"));
            taken.push_back(number);
        }
    } catch (const rt::FileError&) {
    }
    EXPECT_EQ(taken.size(), 255u);
    EXPECT_THROW(ts::FileLengthByOpen(tree.Windows("f.txt")), rt::FileError);
    EXPECT_EQ(clsFile(tree.Windows("f.txt")).lSize(), 10);
    EXPECT_EQ(clsFile(tree.Windows("missing.txt")).lSize(), 0);
    for (const std::int32_t number : taken) rt::CloseFileNumber(number);
    EXPECT_EQ(ts::FileLengthByOpen(tree.Windows("f.txt")), 10);
}

}  // namespace
