#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/HostPaths.h"

namespace {

class HostPaths : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetMappings(); }
    void TearDown() override { platform::ResetMappings(); }
};

TEST_F(HostPaths, DrivesSharesRootedAndRelative) {
    platform::MapDrive('d', "/srv/music");
    platform::RegisterShare("Server", "Share", "/mnt/share");
    struct Row {
        const char* text;
        std::optional<std::string> host;
    };
    const Row rows[] = {
        {R"(D:\a\b.mp3)", "/srv/music/a/b.mp3"},
        {R"(d:/a\b.mp3)", "/srv/music/a/b.mp3"},
        {R"(D:\)", "/srv/music/"},
        {"D:", "/srv/music"},
        {R"(Z:\usr\share)", "/usr/share"},
        {R"(z:\)", "/"},
        {R"(Q:\x)", std::nullopt},
        {R"(\\SERVER\share\dir\f.txt)", "/mnt/share/dir/f.txt"},
        {R"(\\server\share)", "/mnt/share"},
        {R"(\\nobody\share\f)", std::nullopt},
        {R"(\\server)", std::nullopt},
        {"a\\b.txt", "a/b.txt"},
        {"a\xEF\x81\x9C" "b", "a\\b"},  // U+F05C stands for a "\" in a host name
        {"trailing. \\dots. ", "trailing. /dots. "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(platform::ToHostPath(row.text), row.host);
    }
}

TEST_F(HostPaths, RootedNamesUseTheDriveOfTheCurrentDirectory) {
    EXPECT_EQ(platform::CurrentDrive(), 'Z');
    EXPECT_EQ(platform::ToHostPath("/usr/share"), "/usr/share");
    EXPECT_EQ(platform::ToHostPath(R"(\usr\share)"), "/usr/share");

    const std::string cwd = std::filesystem::current_path().string();
    platform::MapDrive('C', cwd);
    EXPECT_EQ(platform::CurrentDrive(), 'C');  // the longest match wins
    EXPECT_EQ(platform::ToHostPath(R"(\x)"), cwd + "/x");
    EXPECT_EQ(platform::ToHostPath("C:x"), cwd + "/x");
}

TEST_F(HostPaths, SystemNamesShowBackslashesAsStandIns) {
    EXPECT_EQ(platform::ToSystemName("a\\b"), "a\xEF\x81\x9C" "b");
    EXPECT_EQ(platform::ToSystemName("plain"), "plain");
    EXPECT_EQ(platform::ToHostPath(platform::ToSystemName("x\\y\\z")), "x\\y\\z");
}

TEST_F(HostPaths, UnmappingADriveMakesItUnreachable) {
    platform::MapDrive('Z', "");
    EXPECT_EQ(platform::ToHostPath(R"(Z:\usr)"), std::nullopt);
    EXPECT_EQ(platform::CurrentDrive(), 0);
    EXPECT_EQ(platform::ToHostPath(R"(\usr)"), std::nullopt);
}

}  // namespace
