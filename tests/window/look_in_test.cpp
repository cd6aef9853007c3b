// The Look In rules that need no window: file:// addresses (taken by the
// core for both front ends) and the words for folders that could not be read.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "fileclasses/FileAddress.h"
#include "platform/HostPaths.h"
#include "platform/Process.h"
#include "ui/LookIn.h"

namespace {

// A path as this system writes it: "\" for "/" where that separates.
std::string OnThisSystem(std::string path) {
    if (platform::kHostSeparator == '\\')
        for (char& c : path)
            if (c == '/') c = '\\';
    return path;
}

// Windows names hold no control character; Linux names hold all but NUL.
constexpr bool kWindows = platform::kHostSeparator == '\\';

TEST(FileAddress, NamesAPathOnThisComputer) {
    using Problem = search::FolderAddress::Problem;
    const std::string host = platform::ComputerName();
    ASSERT_FALSE(host.empty());
    std::string shouted = host;
    for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const struct {
        std::string address;
        std::string path;
        Problem problem;
    } cases[] = {
        {"file:///home/me/My%20Music", OnThisSystem("/home/me/My Music"), Problem::None},
        {"file://localhost/srv/a", OnThisSystem("/srv/a"), Problem::None},
        {"FILE://LocalHost/srv/a", OnThisSystem("/srv/a"), Problem::None},
        {"file://" + host + "/srv/a", OnThisSystem("/srv/a"), Problem::None},  // this computer by its own name
        {"file://" + shouted + "/srv/a", OnThisSystem("/srv/a"), Problem::None},
        {"file:/srv/a", OnThisSystem("/srv/a"), Problem::None},
        {"file:///", OnThisSystem("/"), Problem::None},
        {"file:///caf%C3%A9/%e2%82%ac", OnThisSystem("/caf\xC3\xA9/\xE2\x82\xAC"), Problem::None},  // bytes as they come
        {"file:///50%25/100%/%zz/%4", OnThisSystem("/50%/100%/%zz/%4"), Problem::None},  // a lone "%" stays
        {"file:///tab%09in", kWindows ? "" : "/tab\tin", kWindows ? Problem::BadCharacter : Problem::None},
        {"file://server/share/x", "", Problem::AnotherComputer},
        {"file://localhost.example/x", "", Problem::AnotherComputer},
        {"file://" + host + ".example/x", "", Problem::AnotherComputer},
        {"file:///tmp/plain%00/../../etc", "", Problem::BadCharacter},  // no name holds a NUL
        {"file:", "", Problem::NoPath},
        {"file://", "", Problem::NoPath},
        {"file://localhost", "", Problem::NoPath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_TRUE(search::IsFileAddress(c.address));
        const search::FolderAddress address = search::PathOfFileAddress(c.address);
        EXPECT_EQ(address.problem, c.problem);
        EXPECT_EQ(address.path, c.path);
    }
    EXPECT_FALSE(search::IsFileAddress("/home/file:x"));
    EXPECT_FALSE(search::IsFileAddress("file"));
}

// A drive in an address is a drive where the system has drives.
TEST(FileAddress, ADriveWhereTheSystemHasDrives) {
    const std::string expected = platform::kHostSeparator == '\\' ? "C:\\Music\\" : "/C:/Music/";
    EXPECT_EQ(search::PathOfFileAddress("file:///C:/Music/").path, expected);
}

// Look In refuses what no folder can be: an address without a path is a
// blank Look In, one holding a NUL names nothing, whatever follows it.
TEST(LookIn, AddressesThatNameNoFolder) {
    const std::string blank = "Cannot search: Look In is blank. Type the folder to search in it.";
    EXPECT_EQ(ui::ResolveLookIn("file:").refusal, blank);
    EXPECT_EQ(ui::ResolveLookIn(" file:// ").refusal, blank);
    EXPECT_EQ(ui::ResolveLookIn("file:///tmp/plain%00/../../etc").refusal,
              "Cannot search file:///tmp/plain%00/../../etc: the address holds a character that no folder's name can "
              "hold (such as %00).");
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
