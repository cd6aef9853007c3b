// The layer's file queries on real temporary files, on both backends:
// attributes, names typed in another case, expanded and short names.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/mAPIConstants.h"
#include "fsutil/ts.h"
#include "platform/FolderIdentity.h"
#include "platform/HostPaths.h"
#include "platform/runtime/FileNumbers.h"
#include "tests/fileinfo/DriveFixtures.h"
#include "tests/fileinfo/FileFixtures.h"
#include "tests/support/Backend.h"
#include "tests/support/TempTree.h"

namespace fs = std::filesystem;
using fileinfo_test::kBlankBuffer;
using fileinfo_test::PlatformFiles;

namespace {

TEST_F(PlatformFiles, Attributes) {
    tree.Add("locked.txt");
    fs::permissions(tree.path("locked.txt"), fs::perms::owner_read | fs::perms::group_read);
    struct Row {
        const char* name;
        std::int32_t attributes;
    };
    const Row rows[] = {
        {"f.txt", 0x20},     {"dir", 0x10},       {"dir\\", 0x10},   {"music.mp3", 0x10},  {"missing", -1},
        {"locked.txt", 0x21}, {"dir\\.", 0x10}, {"dir\\..", 0x10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Attributes(row.name), row.attributes);
    }
    EXPECT_EQ(ts::GetAttributes(R"(Q:\unmapped.txt)"), -1);
    if (!testsupport::WineHidesDotNames()) {
        EXPECT_EQ(Attributes(".hidden"), testsupport::kDotNamesHidden ? 0x22 : 0x20);
    }
    fs::permissions(tree.path("locked.txt"), fs::perms::owner_write, fs::perm_options::add);
}

// A name typed in another letter case reaches the file, in every query that
// takes a name.
TEST_F(PlatformFiles, NamesInAnotherCaseAreFound) {
    tree.Add("Music/Song.mp3", "abc");
    const std::string file = tree.Windows("MUSIC\\song.MP3");
    const std::string folder = tree.Windows("music\\");
    struct Query {
        const char* what;
        std::function<bool()> succeeds;
    };
    const Query queries[] = {
        {"GetFileAttributesA", [&] { return api::GetFileAttributesA(file.c_str()) == 0x20u; }},
        {"SetFileAttributesA", [&] { return api::SetFileAttributesA(file.c_str(), 0x20) != 0; }},
        {"GetShortPathNameA", [&] { return rt::FileLength(ts::ShortFileName(file)) == 3; }},
        {"OpenFile", [&] { return ts::GetFileInfo(file).nFileSizeLow == 3; }},
        {"GetExpandedNameA", [&] { return ts::ExpandedFileName(file) == file; }},
        {"FindFirstFileA", [&] { return ts::CountMatches(folder + "*.mp3") == 1; }},
        {"FileLength", [&] { return rt::FileLength(file) == 3; }},
        {"OpenForInput", [&] { return ts::FileLengthByOpen(file) == 3; }},
        {"IdentifyFolder", [&] { return platform::IdentifyFolder(folder) == platform::IdentifyFolder(tree.Windows("Music")); }},
    };
    for (const auto& query : queries) EXPECT_TRUE(query.succeeds()) << query.what;
}

TEST_F(PlatformFiles, ExpandedNamesOfLzFiles) {
    fileinfo_test::WriteLzFile(tree.path("setup.ex_"), 'e');
    fileinfo_test::WriteLzFile(tree.path("SETUP.EX_"), 'e');
    fileinfo_test::WriteLzFile(tree.path("data.tx_"), '\0');
    fileinfo_test::WriteLzFile(tree.path("noextension_"), 'e');
    fileinfo_test::WriteLzFile(tree.path("dir/x.y_"), '1');
    tree.Add("dot.d/plain_");
    fileinfo_test::WriteLzFile(tree.path("dot.d/plain_"), 'e');
    tree.Add("short.ex_", "SZDD");  // too short for a header: not compressed
    // Names of 128 characters and more, which the system's own function refuses.
    const std::string longFolder(130, 'L');
    tree.Add(longFolder + "/");
    fileinfo_test::WriteLzFile(tree.path(longFolder + "/long.tx_"), 't');
    struct Row {
        std::string given, expanded;
    };
    const Row rows[] = {
        {tree.Windows("setup.ex_"), tree.Windows("setup.exe")},
        {tree.Windows("SETUP.EX_"), tree.Windows("SETUP.EXE")},
        {tree.Windows("data.tx_"), tree.Windows("data.tx")},
        {tree.Windows("noextension_"), tree.Windows("noextension_")},
        {tree.Windows("dir\\x.y_"), tree.Windows("dir\\x.y1")},
        {tree.Windows("dot.d\\plain_"), tree.Windows("dot.d\\plain_")},
        {tree.Windows("short.ex_"), tree.Windows("short.ex_")},
        {tree.Windows("f.txt"), tree.Windows("f.txt")},
        {tree.Windows("missing.ex_"), kBlankBuffer},
        {tree.Windows(longFolder + "\\long.tx_"), tree.Windows(longFolder + "\\long.txt")},
        {tree.Windows(longFolder + "\\missing.ex_"), kBlankBuffer},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.given);
        EXPECT_EQ(ts::ExpandedFileName(row.given), row.expanded);
    }
    // The name and its one NUL are written, nothing after them: a stored 0
    // shortens the name, and the byte where its "_" stood is left alone.
    const std::string data = tree.Windows("data.tx_");
    std::string buffer(data.size() + 8, 'x');
    ASSERT_EQ(api::GetExpandedNameA(data.c_str(), buffer.data(), static_cast<api::DWORD>(buffer.size())), 1);
    EXPECT_EQ(buffer, tree.Windows("data.tx") + '\0' + std::string(8, 'x'));
    // A relative name comes back relative.
    const fs::path saved = fs::current_path();
    fs::current_path(tree.root());
    EXPECT_EQ(ts::ExpandedFileName("setup.ex_"), "setup.exe");
    fs::current_path(saved);
}

// The short form of a name reaches the same file and keeps the drive it was
// given, as on a drive made with "subst". Windows shortens an element that is
// no 8.3 name; Linux has no 8.3 names and gives the name itself.
TEST_F(PlatformFiles, ShortNamesReachTheSameFileOnTheSameDrive) {
    tree.Add("a long folder name/inner.text", "abc");
    for (const std::string relative : {"dir\\inner.txt", "a long folder name\\inner.text"}) {
        SCOPED_TRACE(relative);
        const std::string name = tree.Windows(relative);
        const std::string shortName = ts::ShortFileName(name);
        EXPECT_EQ(shortName.rfind(drive, 0), 0u) << shortName;
        EXPECT_EQ(rt::FileLength(shortName), rt::FileLength(name));
        const bool shortened = testsupport::kShortNameAliases && relative.find(' ') != std::string::npos;
        EXPECT_EQ(shortName != name, shortened) << shortName;
    }
    EXPECT_EQ(ts::ShortFileName(tree.Windows("missing.txt")), kBlankBuffer);
    // Each element as the file system holds it, not as typed.
    tree.Add("Music/Song.mp3", "abc");
    EXPECT_EQ(ts::ShortFileName(tree.Windows("MUSIC\\song.MP3")), tree.Windows("Music\\Song.mp3"));
    EXPECT_EQ(ts::ShortFileName(tree.Windows("music\\")), tree.Windows("Music\\"));
    char small[4] = "abc";
    const std::string name = tree.Windows("f.txt");
    EXPECT_EQ(api::GetShortPathNameA(name.c_str(), small, sizeof small), name.size() + 1);
    EXPECT_STREQ(small, "abc");  // too small: nothing written
}

TEST_F(PlatformFiles, NetworkPaths) {
    platform::RegisterShare("fileserver", "music", tree.root().string(), true);
    EXPECT_TRUE(api::PathIsNetworkPathA(R"(\\fileserver\music\x.mp3)"));
    EXPECT_TRUE(api::PathIsNetworkPathA(R"(\\anything)"));
    EXPECT_FALSE(api::PathIsNetworkPathA(tree.Windows("f.txt").c_str()));
    EXPECT_FALSE(api::PathIsNetworkPathA(R"(Q:\x)"));
    EXPECT_FALSE(api::PathIsNetworkPathA(R"(a\b)"));
    EXPECT_FALSE(api::PathIsNetworkPathA(nullptr));
}

}  // namespace
