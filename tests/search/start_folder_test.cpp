// The folder a search begins in, on both backends: the subfolders a pattern
// names are found by their stored names (exactly, else ignoring case),
// never as wildcards or with trailing dots dropped, and each failure is
// sorted as the front ends word it. The reparse-point rule of the Win32
// open is pinned on the record Windows documents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fileclasses/StartFolder.h"
#include "platform/ReparseTag.h"
#include "tests/search/WalkSupport.h"
#include "tests/support/TempTree.h"

namespace {

using Failure = search::StartFolder::Failure;

std::vector<std::string> Found(search::StartFolder start, const std::string& pattern) {
    walktest::Recorder recorder;
    search::SearchFrom(std::move(start.folder), start.text, pattern, {}, recorder);
    return recorder.files;
}

TEST(StartFolder, SubfoldersByTheirStoredNamesOnly) {
    testsupport::TempTree tree({"Music/Rock/a.mp3", "Music/b.mp3", "Movies/c.mp3", "notes.txt"});
    const std::string root = tree.MapDrive('X');
    const struct {
        std::vector<std::string> subfolders;
        Failure failure;
        std::size_t failedAt;
    } cases[] = {
        {{"Music", "Rock"}, Failure::None, 0},
        {{"music", "ROCK"}, Failure::None, 0},  // ignoring case where no name is exact
        {{"M*"}, Failure::Missing, 1},          // a wildcard is a name like any other
        {{"Musi?"}, Failure::Missing, 1},
        {{"Music."}, Failure::Missing, 1},      // no trailing dot dropped
        {{"Music "}, Failure::Missing, 1},
        {{"Music", "none", "x"}, Failure::Missing, 2},
        {{"notes.txt"}, Failure::NotFolder, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subfolders.front() + (c.subfolders.size() > 1 ? "\\" + c.subfolders[1] : ""));
        const search::StartFolder start = search::OpenStart({root, c.subfolders, false, {}});
        EXPECT_EQ(start.failure, c.failure) << start.problem;
        EXPECT_EQ(start.failedAt, c.failedAt);
        EXPECT_EQ(start.folder.IsOpen(), c.failure == Failure::None);
        EXPECT_EQ(static_cast<bool>(start.error), c.failure != Failure::None);
    }
    search::StartFolder rock = search::OpenStart({root, {"music", "rock"}, false, {}});
    EXPECT_EQ(rock.text, root + "music\\rock\\");
    EXPECT_EQ(Found(std::move(rock), "*.mp3"), std::vector<std::string>{root + "music\\rock\\a.mp3"});
}

TEST(StartFolder, TheFolderTypedFailsInItsOwnWords) {
    testsupport::TempTree tree({"notes.txt"});
    const std::string root = tree.MapDrive('X');
    EXPECT_EQ(search::OpenStart({root + "gone", {}, false, {}}).failure, Failure::Missing);
    EXPECT_EQ(search::OpenStart({root + "notes.txt", {}, false, {}}).failure, Failure::NotFolder);
    const search::StartFolder opened = search::OpenStart({root, {}, false, {}});
    EXPECT_TRUE(opened.Opened());
    EXPECT_EQ(opened.text, root);
}

// FILE_ATTRIBUTE_TAG_INFO as GetFileInformationByHandleEx documents it: a
// reparse tag means something only beside FILE_ATTRIBUTE_REPARSE_POINT.
TEST(OpenedEntry, LinksByTheTagOfTheHandle) {
    using platform::OpenedEntry;
    constexpr std::uint32_t kFolder = 0x10;
    constexpr std::uint32_t kReparse = 0x400;
    const struct {
        std::uint32_t attributes;
        std::uint32_t tag;
        OpenedEntry is;
    } cases[] = {
        {kFolder, 0, OpenedEntry::Folder},
        {kFolder, 0xA000000C, OpenedEntry::Folder},  // no reparse point: the tag is undefined
        {kFolder | kReparse, 0xA000000C, OpenedEntry::Link},  // symbolic link
        {kFolder | kReparse, 0xA0000003, OpenedEntry::Link},  // junction, mount point
        {kFolder | kReparse, 0x9000001A, OpenedEntry::Folder},  // a cloud placeholder
        {kFolder | kReparse, 0, OpenedEntry::Link},  // the tag untold
        {0x20, 0, OpenedEntry::NotFolder},
        {0x20 | kReparse, 0xA000000C, OpenedEntry::Link},  // a link to a file is a link all the same
    };
    for (const auto& c : cases) EXPECT_EQ(platform::OpenedEntryOf(c.attributes, c.tag), c.is) << std::hex << c.attributes << " " << c.tag;
}

}  // namespace
