// The directory enumeration on real temporary trees, on both backends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/mAPIConstants.h"
#include "platform/FolderIdentity.h"
#include "platform/HostPaths.h"
#include "tests/search/FindSupport.h"
#include "tests/support/Backend.h"
#include "tests/support/TempTree.h"

namespace fs = std::filesystem;
using findsupport::AttributesOf;
using findsupport::List;
using findsupport::Names;
using findsupport::Strings;
using testsupport::TempTree;

namespace {

TEST(FindFiles, ListsDotsFirstThenNamesInCaseBlindByteOrder) {
    TempTree tree({"top/b.txt", "top/A.TXT", "top/_x", "top/Zed", "top/sub/inner"});
    tree.MapDrive('X');
    EXPECT_EQ(Names(tree.Windows("top\\sub\\*")), (Strings{".", "..", "inner"}));
    // "_" (0x5F) sorts after the letters, which read as upper case.
    EXPECT_EQ(Names(tree.Windows("top\\*")), (Strings{".", "..", "A.TXT", "b.txt", "sub", "Zed", "_x"}));
}

TEST(FindFiles, Wildcards) {
    TempTree tree({"w/song.mp3", "w/song.mp3x", "w/a", "w/a.b", "w/ab", "w/.bashrc", "w/x.txt"});
    tree.MapDrive('X');
    const Strings all{".", "..", ".bashrc", "a", "a.b", "ab", "song.mp3", "song.mp3x", "x.txt"};
    struct Row {
        const char* pattern;
        Strings names;
    };
    const Row rows[] = {
        {"*.mp3", testsupport::kShortNameAliases ? Strings{"song.mp3", "song.mp3x"} : Strings{"song.mp3"}},
        {"*.MP3", testsupport::kShortNameAliases ? Strings{"song.mp3", "song.mp3x"} : Strings{"song.mp3"}},
        {"*", all},
        {"*.*", all},  // a used-up name leaves "." and "*" matching nothing
        {"a.*", {"a", "a.b"}},
        {".*", {".", "..", ".bashrc"}},
        {"?", {".", "a"}},  // "." and ".." are ordinary names
        {"??", {"..", "ab"}},
        {"?.?", {"a.b"}},
        {"A.B", {"a.b"}},
        {"nothing*", {}},
    };
    for (const auto& row : rows) EXPECT_EQ(Names(tree.Windows("w\\") + row.pattern), row.names) << row.pattern;
}

// A pattern means the same in a folder whose full name is long (the "\\?\"
// form under Win32) as in a short one: its trailing dots and blanks are
// not lost on the way to the system.
TEST(FindFiles, APatternMeansTheSameAtEveryDepth) {
    TempTree tree({"s/", "w/"});
    const std::size_t rootLength = tree.root().string().size();
    const std::string deep = "w/" + std::string(rootLength < 240 ? 252 - rootLength : 12, 'L');
    for (const std::string& folder : {std::string("s"), deep})
        for (const char* name : {"a", "a.b", "x.txt", "x.txt.gz"}) tree.Add(folder + "/" + name);
    tree.MapDrive('X');
    std::string deepText = deep + "\\";
    deepText[1] = '\\';
    for (const char* pattern : {"*.", "x.txt ", "*.txt.", "x.txt.", "a.*", "*.txt"}) {
        const Strings shallow = Names(tree.Windows("s\\") + pattern);
        EXPECT_FALSE(shallow.empty()) << pattern;
        EXPECT_EQ(Names(tree.Windows(deepText) + pattern), shallow) << pattern;
    }
}

TEST(FindFiles, Attributes) {
    TempTree tree({"file", ".hidden", "dir/inner"});
    tree.MapDrive('X');
    EXPECT_EQ(AttributesOf("X:\\file"), api::FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_EQ(AttributesOf("X:\\dir"), api::FILE_ATTRIBUTE_DIRECTORY);
    if (!testsupport::WineHidesDotNames()) {
        EXPECT_EQ(AttributesOf("X:\\.hidden"),
                  api::FILE_ATTRIBUTE_ARCHIVE | (testsupport::kDotNamesHidden ? api::FILE_ATTRIBUTE_HIDDEN : 0));
    }
    for (const auto& entry : List("X:\\dir\\.*")) EXPECT_EQ(entry.attributes, api::FILE_ATTRIBUTE_DIRECTORY);
}

TEST(FindFiles, FolderIdentity) {
    TempTree tree({"dir/", "other/", "file"});
    tree.MapDrive('X');
    ASSERT_TRUE(platform::IdentifyFolder("X:\\dir").has_value());
    EXPECT_EQ(platform::IdentifyFolder("X:\\dir\\"), platform::IdentifyFolder("X:\\DIR"));
    EXPECT_NE(platform::IdentifyFolder("X:\\other"), platform::IdentifyFolder("X:\\dir"));
    EXPECT_EQ(platform::IdentifyFolder("X:\\file"), std::nullopt);
    EXPECT_EQ(platform::IdentifyFolder("X:\\missing"), std::nullopt);
}
TEST(FindFiles, ReachesFoldersByEveryFormOfName) {
    TempTree tree({"dir/song.mp3"});
    tree.MapDrive('X');
    platform::RegisterShare("srv", "music", tree.root().string());
    const auto cwd = fs::current_path();
    fs::current_path(tree.path("dir"));
    for (const std::string& spec : Strings{"X:\\dir\\*.mp3", "X:/dir/*.MP3", "\\\\srv\\music\\dir\\*.mp3", "*.mp3",
                                   "X:*.mp3", "..\\dir\\song.mp3", "\\dir\\*.mp3"})
        EXPECT_EQ(Names(spec), (Strings{"song.mp3"})) << spec;
    fs::current_path(cwd);
    platform::ResetMappings();
}

// Mended: the system's single-byte listing fails on a name whose UTF-8
// does not fit its record, and every name after it vanished with it. The
// longest name a Linux file system under Wine holds is 255 bytes (85 CJK
// characters); the longer ones are pinned by the listing's end rule.
TEST(FindFiles, MultiByteNamesAreListedWholeWithTheRestOfTheFolder) {
    std::string longName;
    for (int i = 0; i < 84; ++i) longName += "\xE6\x97\xA5";  // U+65E5
    longName += "\xE6\x9C\xAC";
    const std::string after = "\xF0\x9F\x8E\xB5.mp3";  // sorts after it by bytes
    TempTree tree({"top/a.mp3", "top/" + longName, "top/" + after, "top/sub/" + longName, "top/sub/z.mp3"});
    tree.MapDrive('X');
    EXPECT_EQ(Names("X:\\top\\*"), (Strings{".", "..", "a.mp3", "sub", longName, after}));
    EXPECT_EQ(Names("X:\\top\\" + longName), Strings{longName});
    EXPECT_EQ(Names("X:\\top\\sub\\*.mp3"), Strings{"z.mp3"});
    EXPECT_EQ(api::GetFileAttributesA(("X:\\top\\" + longName).c_str()), api::FILE_ATTRIBUTE_ARCHIVE);
}

TEST(FindFiles, FailsCleanly) {
    TempTree tree({"file.txt", "dir/x"});
    tree.MapDrive('X');
    api::WIN32_FIND_DATAA record{};
    for (const std::string spec : {"X:\\missing\\*", "X:\\dir\\", "X:\\dir\\nothing*", "X:\\file.txt\\*", "Q:\\*",
                                   "\\\\nobody\\nothing\\*", "", "\\", "X:\\\\"})
        EXPECT_EQ(api::FindFirstFileA(spec.c_str(), &record), api::INVALID_HANDLE_VALUE) << spec;
    EXPECT_EQ(api::FindFirstFileA(nullptr, &record), api::INVALID_HANDLE_VALUE);
}

TEST(FindFiles, HandlesEndAndClose) {
    TempTree tree({"only"});
    tree.MapDrive('X');
    api::WIN32_FIND_DATAA record{};
    const api::HANDLE handle = api::FindFirstFileA("X:\\only", &record);
    ASSERT_GT(handle, 0);
    EXPECT_STREQ(record.cFileName, "only");
    EXPECT_FALSE(api::FindNextFileA(handle, &record));
    EXPECT_TRUE(api::FindClose(handle));
}

}  // namespace
