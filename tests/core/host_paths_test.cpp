#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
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
    platform::MapDrive('D', "");  // the home folder may hold the current directory
    EXPECT_EQ(platform::CurrentDrive(), 'Z');
    EXPECT_EQ(platform::ToHostPath("/usr/share"), "/usr/share");
    EXPECT_EQ(platform::ToHostPath(R"(\usr\share)"), "/usr/share");

    const std::string cwd = std::filesystem::current_path().string();
    platform::MapDrive('C', cwd);
    EXPECT_EQ(platform::CurrentDrive(), 'C');  // the longest match wins
    EXPECT_EQ(platform::ToHostPath(R"(\x)"), cwd + "/x");
    EXPECT_EQ(platform::ToHostPath("C:x"), cwd + "/x");
}

#define STAND_IN "\xEF\x81\x9C"  // U+F05C: a host "\"
#define ESCAPE "\xEF\x80\x9B"    // U+F01B: before a host U+F05C or U+F01B

// Every host name has one text and every text at most one host name, so a
// name holding the stand-in itself is never taken for one holding "\".
TEST_F(HostPaths, SystemNamesMapOneToOne) {
    const struct {
        std::string host, shown;
    } rows[] = {
        {"plain", "plain"},
        {"a\\b", "a" STAND_IN "b"},
        {"a" STAND_IN "b", "a" ESCAPE STAND_IN "b"},
        {"a" ESCAPE "b", "a" ESCAPE ESCAPE "b"},
        {"\\" STAND_IN, STAND_IN ESCAPE STAND_IN},
        {ESCAPE STAND_IN, ESCAPE ESCAPE ESCAPE STAND_IN},
        {"\\\\", STAND_IN STAND_IN},
        {"\xFF\xFE\xEF\x81", "\xFF\xFE\xEF\x81"},         // not UTF-8, a stand-in cut short among it
        {"caf\xC3\xA9 \xEF\xBF\xBD", "caf\xC3\xA9 \xEF\xBF\xBD"},  // other characters led by EF stay
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shown);
        EXPECT_EQ(platform::ToSystemName(row.host), row.shown);
        EXPECT_EQ(platform::ToHostName(row.shown), row.host);
        EXPECT_EQ(platform::ToHostPath("x\\" + row.shown), "x/" + row.host);
    }
    // An escape before anything but the two it escapes is no host name's text.
    for (const std::string stray : {"a" ESCAPE "b", ESCAPE, "a" ESCAPE "\xEF\x81", ESCAPE "\\x", ESCAPE "/x"}) {
        SCOPED_TRACE(stray);
        EXPECT_EQ(platform::ToHostName(stray), std::nullopt);
        EXPECT_EQ(platform::ToHostPath("Z:\\tmp\\" + stray), std::nullopt);
    }
}

// The current folder's text names its folders as listings show them: a "\\"
// or a stand-in in a folder's name is no separator, and comes back.
TEST_F(HostPaths, FullNamesBelowACurrentFolderWithOddNames) {
    const auto before = std::filesystem::current_path();
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tarnwick-" + std::to_string(getpid()) + "-back\\slash") / ("stand" STAND_IN "in");
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    const std::string full = platform::FullPathText("x.txt");
    std::filesystem::current_path(before);
    std::filesystem::remove_all(folder.parent_path());
    EXPECT_NE(full.find("back" STAND_IN "slash\\stand" ESCAPE STAND_IN "in\\x.txt"), std::string::npos) << full;
    EXPECT_EQ(platform::ToHostPath(full), folder.string() + "/x.txt");
}

TEST_F(HostPaths, UnmappingADriveMakesItUnreachable) {
    platform::MapDrive('Z', "");
    EXPECT_EQ(platform::ToHostPath(R"(Z:\usr)"), std::nullopt);
    EXPECT_EQ(platform::CurrentDrive(), 0);
    EXPECT_EQ(platform::ToHostPath(R"(\usr)"), std::nullopt);
}

// Sets an environment variable for its lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(HostPaths, DriveDIsTheHomeFolderUnlessTheVariableSaysOtherwise) {
    const ScopedEnv home("HOME", "/home/someone");
    struct Row {
        const char* drives;  // TARNWICK_DRIVES
        std::optional<std::string> d, z;
    };
    const Row rows[] = {
        {"", "/home/someone", "/"},
        {"C=/srv", "/home/someone", "/"},
        {"D=/srv/music;Z=/mnt", "/srv/music", "/mnt"},
        {"D=", std::nullopt, "/"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.drives);
        const ScopedEnv drives("TARNWICK_DRIVES", row.drives);
        platform::ResetMappings();
        EXPECT_EQ(platform::DriveFolder('D'), row.d);
        EXPECT_EQ(platform::DriveFolder('Z'), row.z);
    }
}

// A folder typed as a Linux path becomes Windows text on the drive with the
// longest folder that holds it; Windows texts stay as they are.
TEST_F(HostPaths, LinuxFoldersTypedByTheUserBecomeWindowsText) {
    const ScopedEnv home("HOME", "/home/me");
    platform::ResetMappings();
    platform::MapDrive('C', "/home/me");  // the same folder as D: the first letter wins
    platform::MapDrive('M', "/srv/music/");
    struct Row {
        const char* typed;
        std::string windows;
    };
    const Row rows[] = {
        {"/", "Z:\\"},
        {"/usr/share/", "Z:\\usr\\share\\"},
        {"/home/me", "C:\\"},
        {"/home/me/Music", "C:\\Music"},
        {"~/Music", "C:\\Music"},
        {"~", "C:\\"},
        {"/home/meat", "Z:\\home\\meat"},
        {"/srv/music/a b", "M:\\a b"},
        {"/tmp/back\\slash", "Z:\\tmp\\back\xEF\x81\x9Cslash"},
        {"/tmp/stand" STAND_IN "in", "Z:\\tmp\\stand" ESCAPE STAND_IN "in"},
        {"//tmp//x", "Z:\\tmp\\x"},
        {"D:\\x", "D:\\x"},
        {"\\\\server\\share", "\\\\server\\share"},
        {"Music/x", "Music/x"},
        {"~other", "~other"},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(platform::FromUserFolder(row.typed), row.windows);
    }
    // The way back: each comes out as the host path it was typed as.
    EXPECT_EQ(platform::ToHostPath(*platform::FromUserFolder("/tmp/back\\slash")), "/tmp/back\\slash");
    EXPECT_EQ(platform::ToHostPath(*platform::FromUserFolder("/tmp/stand" STAND_IN "in")), "/tmp/stand" STAND_IN "in");
    EXPECT_EQ(platform::DisplayPath("C:\\Music\\a\xEF\x81\x9C" "b.mp3"), "/home/me/Music/a\\b.mp3");
    EXPECT_EQ(platform::DisplayPath("Q:\\unmapped"), "Q:\\unmapped");
}

// A typed Linux path is that path whatever the drives: with "/" on no drive,
// a path outside every drive's folder reaches nothing (not the same path
// below some drive's folder), and one inside goes to the drive that holds it.
TEST_F(HostPaths, LinuxFoldersOutsideEveryDriveReachNothing) {
    platform::ResetMappings();
    platform::MapDrive('Z', "/usr");
    platform::MapDrive('D', "");
    platform::MapDrive('C', "/home/me");
    platform::MapDrive('S', "/usr/share/");
    struct Row {
        const char* typed;
        std::optional<std::string> windows;
    };
    const Row rows[] = {
        {"/share/doc/bash", std::nullopt},
        {"/tmp", std::nullopt},
        {"/", std::nullopt},
        {"/usrx", std::nullopt},
        {"/usr", "Z:\\"},
        {"/usr/lib/x", "Z:\\lib\\x"},
        {"/usr/share/doc/bash", "S:\\doc\\bash"},  // the longest folder that holds it
        {"/home/me/x", "C:\\x"},
        {"\\tmp", "\\tmp"},  // Windows text: rooted on the current drive, as typed
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(platform::FromUserFolder(row.typed), row.windows);
        if (row.typed[0] == '/') {
            EXPECT_EQ(platform::FromHostPath(row.typed), row.windows);
        }
    }
}

}  // namespace
