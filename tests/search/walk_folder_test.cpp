// A folder of the walk that cannot be opened keeps the system's error code
// beside its words, through moves too, so that callers compare codes rather
// than texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <system_error>

#include "platform/FolderWalk.h"
#include "tests/support/Backend.h"
#include "tests/support/TempTree.h"

namespace {

TEST(WalkFolder, KeepsTheSystemsErrorBesideItsWords) {
    testsupport::TempTree tree({"sub/", "file"});
    const std::string root = tree.MapDrive('X');
    const platform::WalkFolder opened = platform::WalkFolder::Open(root);
    ASSERT_TRUE(opened.IsOpen());
    EXPECT_FALSE(opened.Error());
    EXPECT_EQ(opened.Problem(), "");
    EXPECT_FALSE(opened.OpenChild("sub", false).Error());

    const struct {
        const char* what;
        std::function<platform::WalkFolder()> open;
        std::errc posixError;
    } cases[] = {
        {"a missing folder", [&] { return platform::WalkFolder::Open(root + "missing"); },
         std::errc::no_such_file_or_directory},
        {"a file's path", [&] { return platform::WalkFolder::Open(root + "file\\"); }, std::errc::not_a_directory},
        {"a file as a subfolder", [&] { return opened.OpenChild("file", false); }, std::errc::not_a_directory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::WalkFolder failed;
        failed = c.open();
        ASSERT_FALSE(failed.IsOpen());
        EXPECT_TRUE(failed.Error());
        EXPECT_FALSE(failed.Problem().empty());
        if (testsupport::kPosixLayer)
            EXPECT_EQ(failed.Error(), c.posixError);
        else
            EXPECT_EQ(failed.Error().category(), std::system_category());
    }
}

}  // namespace
