// LinkGuard on its own: links on the kernel's views are not entered, plain
// folders there are; the bounds on links elsewhere are shown through the
// collection's searches. And which reparse points are links at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fileclasses/LinkGuard.h"
#include "platform/mAPIConstants.h"
#include "platform/FolderIdentity.h"
#include "platform/FolderListing.h"
#include "platform/FolderWalk.h"
#include "platform/ReparseTag.h"
#include "tests/support/TempTree.h"

namespace {

TEST(LinkGuard, LinksOnKernelViewsAreNotEntered) {
    if (!platform::IsKernelViewFolder("Z:\\proc\\self\\")) GTEST_SKIP() << "no proc file system";
    const std::string text = "Z:\\proc\\self\\";
    const platform::WalkFolder self = platform::WalkFolder::Open(text);
    ASSERT_TRUE(self.IsOpen());
    LinkGuard guard([&text](std::size_t) { return text; });
    guard.Begin(self);
    // cwd and root lead out of the view: not even opened.
    EXPECT_FALSE(guard.MayOpenLink(self));
    const platform::WalkFolder task = self.OpenChild("task", false);
    ASSERT_TRUE(task.IsOpen());
    EXPECT_EQ(guard.Enter(task, false), LinkGuard::Verdict::Enter);
    EXPECT_FALSE(platform::IsKernelViewFolder("Z:\\tmp\\"));
}

// A link whose target cannot be identified is not entered (the walk reports
// it as a folder it could not read); a plain subfolder needs no identity.
TEST(LinkGuard, UnidentifiedTargetIsNotEntered) {
    testsupport::TempTree tree({"sub/"});
    tree.MapDrive('X');
    const platform::WalkFolder root = platform::WalkFolder::Open("X:\\");
    ASSERT_TRUE(root.IsOpen());
    LinkGuard guard([](std::size_t) { return std::string("X:\\"); });
    guard.Begin(root);
    const platform::WalkFolder nothing;  // closed: no identity to be had
    EXPECT_EQ(guard.Enter(nothing, true), LinkGuard::Verdict::Unidentified);
    EXPECT_EQ(guard.Enter(root.OpenChild("sub", false), false), LinkGuard::Verdict::Enter);
}

// Find records as Windows fills them: a reparse point is a link only when
// its tag (dwReserved0) stands for another name. Placeholders of cloud files,
// deduplicated files and app aliases are ordinary entries; a tag without the
// reparse attribute means nothing; the reserved tag 0 means the listing did
// not tell, and counts as a link.
TEST(ReparseTag, OnlyNameSurrogatesAreLinks) {
    constexpr api::DWORD kFolder = api::FILE_ATTRIBUTE_DIRECTORY;
    constexpr api::DWORD kReparse = api::FILE_ATTRIBUTE_REPARSE_POINT;
    struct Case {
        const char* what;
        api::DWORD attributes;
        api::DWORD tag;
        bool link;
    };
    const std::vector<Case> cases{
        {"symbolic link to a folder", kFolder | kReparse, 0xA000000C, true},
        {"junction or mount point", kFolder | kReparse, 0xA0000003, true},
        {"symbolic link to a file", api::FILE_ATTRIBUTE_ARCHIVE | kReparse, 0xA000000C, true},
        {"Linux-style symbolic link", kReparse, 0xA000001D, true},
        {"cloud placeholder folder", kFolder | kReparse, 0x9000001A, false},
        {"cloud placeholder, other provider", kFolder | kReparse, 0x9000101A, false},
        {"cloud placeholder, last provider", kFolder | kReparse, 0x9000F01A, false},
        {"OneDrive", kFolder | kReparse, 0x80000021, false},
        {"deduplicated file", kReparse, 0x80000013, false},
        {"app execution alias", kReparse, 0x8000001B, false},
        {"tag left over without the attribute", kFolder, 0xA000000C, false},
        {"reparse point whose tag the listing did not tell", kFolder | kReparse, 0, true},
        {"plain folder", kFolder, 0, false},
    };
    for (const Case& c : cases) {
        api::WIN32_FIND_DATAA record{};
        record.dwFileAttributes = c.attributes;
        record.dwReserved0 = c.tag;
        EXPECT_EQ(platform::IsLinkEntry(record.dwFileAttributes, record.dwReserved0), c.link) << c.what;
        platform::FolderListing listing;
        listing.Append("entry", record.dwFileAttributes, true, record.dwReserved0);
        EXPECT_EQ(listing.Linked(0), c.link) << c.what;
        // The attributes stay as the system gave them: a placeholder still shows its reparse bit.
        EXPECT_EQ(listing.Attributes(0), c.attributes) << c.what;
    }
    EXPECT_EQ(platform::kReparseTagSymlink, 0xA000000Cu);
    EXPECT_EQ(platform::kReparseTagMountPoint, 0xA0000003u);
}

}  // namespace
