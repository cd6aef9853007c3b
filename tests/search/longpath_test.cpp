// Host paths longer than the kernel takes in one call.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>

#include "platform/posix/LongPath.h"
#include "tests/support/DeepChain.h"
#include "tests/support/TempTree.h"

namespace {

using platform::posix::OpenLong;
using platform::posix::StatLong;

std::string Chain(int depth, const std::string& separator) {
    std::string path;
    for (int i = 0; i < depth; ++i) path += "d" + separator;
    return path;
}

TEST(LongPath, ReachesWhatOnePathCannotName) {
    testsupport::TempTree tree;
    const testsupport::DeepChain chain(tree.root(), 3000);
    const std::string root = tree.root().string() + "/";
    struct stat info {};
    for (const std::string& path : {root + Chain(3000, "/") + "deep.mp3", root + Chain(3000, "//") + "deep.mp3",
                                    root + Chain(2999, "/") + "d/./../d/deep.mp3"}) {
        ASSERT_GE(path.size(), static_cast<std::size_t>(PATH_MAX));
        EXPECT_EQ(StatLong(path, info), 0) << path.size();
        EXPECT_TRUE(S_ISREG(info.st_mode));
    }
    const int folder = OpenLong(root + Chain(3000, "/"), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_GE(folder, 0);
    close(folder);

    // Relative to the current folder as well.
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(tree.root());
    EXPECT_EQ(StatLong(Chain(3000, "/") + "deep.mp3", info), 0);
    std::filesystem::current_path(cwd);
}

TEST(LongPath, FailsLikeAPlainPath) {
    testsupport::TempTree tree;
    const testsupport::DeepChain chain(tree.root(), 3000);
    const std::string root = tree.root().string() + "/";
    struct stat info {};
    EXPECT_EQ(StatLong(root + Chain(10, "/") + "x/" + Chain(2990, "/"), info), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(StatLong(root + std::string(5000, 'n'), info), -1);
    EXPECT_EQ(errno, ENAMETOOLONG);
    EXPECT_EQ(OpenLong(root + Chain(3000, "/") + "deep.mp3/", O_RDONLY), -1);
    EXPECT_EQ(errno, ENOTDIR);
}

}  // namespace
