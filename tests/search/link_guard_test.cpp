// LinkGuard on its own: links on the kernel's views are not entered, plain
// folders there are; the bounds on links elsewhere are shown through the
// collection's searches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fileclasses/LinkGuard.h"
#include "platform/FolderIdentity.h"

namespace {

TEST(LinkGuard, LinksOnKernelViewsAreNotEntered) {
    if (!platform::IsKernelViewFolder("Z:\\proc\\self\\")) GTEST_SKIP() << "no proc file system";
    struct Case {
        std::string folder;
        bool linked;
        bool entered;
    };
    for (const Case& c : std::vector<Case>{{"Z:\\proc\\self\\cwd\\", true, false},
                                           {"Z:\\proc\\self\\root\\", true, false},
                                           {"Z:\\proc\\self\\task\\", false, true}}) {
        std::vector<std::string> open{"Z:\\proc\\self\\"};
        LinkGuard guard([&open](std::size_t depth) { return open[depth]; });
        ASSERT_TRUE(guard.Enter(open[0], false));
        EXPECT_EQ(guard.Enter(c.folder, c.linked), c.entered) << c.folder;
    }
    EXPECT_FALSE(platform::IsKernelViewFolder("Z:\\tmp\\"));
}

}  // namespace
