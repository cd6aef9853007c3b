// The Look In rules that need no window: file:// addresses and the words
// for folders that could not be read.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/HostPaths.h"
#include "ui/LookIn.h"

namespace {

// A path as this system writes it: "\" for "/" where that separates.
std::string OnThisSystem(std::string path) {
    if (platform::kHostSeparator == '\\')
        for (char& c : path)
            if (c == '/') c = '\\';
    return path;
}

TEST(FileAddress, NamesAPathOnThisComputer) {
    const struct {
        const char* address;
        std::optional<std::string> path;
    } cases[] = {
        {"file:///home/me/My%20Music", OnThisSystem("/home/me/My Music")},
        {"file://localhost/srv/a", OnThisSystem("/srv/a")},
        {"FILE://LocalHost/srv/a", OnThisSystem("/srv/a")},
        {"file:/srv/a", OnThisSystem("/srv/a")},
        {"file://localhost", OnThisSystem("/")},
        {"file:///caf%C3%A9/%e2%82%ac", OnThisSystem("/caf\xC3\xA9/\xE2\x82\xAC")},  // bytes as they come
        {"file:///50%25/100%/%zz/%4", OnThisSystem("/50%/100%/%zz/%4")},             // a lone "%" stays
        {"file://server/share/x", std::nullopt},
        {"file://localhost.example/x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_TRUE(ui::IsFileAddress(c.address));
        EXPECT_EQ(ui::PathOfFileAddress(c.address), c.path);
    }
    EXPECT_FALSE(ui::IsFileAddress("/home/file:x"));
}

// A drive in an address is a drive where the system has drives.
TEST(FileAddress, ADriveWhereTheSystemHasDrives) {
    const std::string expected = platform::kHostSeparator == '\\' ? "C:\\Music\\" : "/C:/Music/";
    EXPECT_EQ(ui::PathOfFileAddress("file:///C:/Music/"), expected);
}

TEST(FoldersNotRead, CountedInTheSummaryAndListedOneALine) {
    EXPECT_EQ(ui::NotReadSummary(0), "");
    EXPECT_EQ(ui::NotReadSummary(1), "  1 folder could not be read.");
    EXPECT_EQ(ui::NotReadSummary(3), "  3 folders could not be read.");

    const std::vector<colFiles::FolderNotRead> folders = {
        {"Q:\\a\\", "Permission denied"}, {"Q:\\b\\", "Input/output error"}, {"Q:\\c\\", "Permission denied"}};
    EXPECT_EQ(ui::NotReadList({}), "");
    EXPECT_EQ(ui::NotReadList(folders), "Q:\\a\\: Permission denied\nQ:\\b\\: Input/output error\n"
                                        "Q:\\c\\: Permission denied");
    EXPECT_EQ(ui::NotReadList(folders, 2), "Q:\\a\\: Permission denied\nQ:\\b\\: Input/output error\n"
                                           "... and 1 more");
}

}  // namespace
