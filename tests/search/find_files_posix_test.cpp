// The POSIX layer's enumeration where Linux alone has the machinery: names
// equal but for case, links, permissions, names no Windows name can be,
// folders deeper than one path can name, roots of mapped drives.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "fileclasses/clsFile.h"
#include "platform/mAPIConstants.h"
#include "platform/FolderIdentity.h"
#include "platform/HostPaths.h"
#include "platform/ReparseTag.h"
#include "tests/search/FindSupport.h"
#include "tests/support/DeepChain.h"
#include "tests/support/TempTree.h"

namespace fs = std::filesystem;
using findsupport::AttributesOf;
using findsupport::List;
using findsupport::Names;
using findsupport::ReparseTagOf;
using findsupport::Strings;
using testsupport::TempTree;

namespace {

TEST(FindFiles, ListsNamesEqualButForCaseTogetherAndNonAsciiLast) {
    TempTree tree({"b.txt", "a.txt", "A.TXT", "_x", "Zed", "sub/", "\xC3\xA9t\xC3\xA9"});
    const std::string root = tree.MapDrive('X');
    tree.Add("sub/inner");
    EXPECT_EQ(Names(tree.Windows("sub\\*")), (Strings{".", "..", "inner"}));
    // "_" (0x5F) sorts after the letters, which read as upper case; non-ASCII last.
    EXPECT_EQ(Names(root + "*"), (Strings{"A.TXT", "a.txt", "b.txt", "sub", "Zed", "_x", "\xC3\xA9t\xC3\xA9"}));
}

TEST(FindFiles, RootsListNoDots) {
    TempTree tree({"f"});
    tree.MapDrive('X');
    platform::RegisterShare("server", "share", tree.root().string());
    EXPECT_EQ(Names("X:\\*"), (Strings{"f"}));
    EXPECT_EQ(Names("x:/*"), (Strings{"f"}));
    EXPECT_EQ(Names("\\\\SERVER\\share\\*"), (Strings{"f"}));
    platform::ResetMappings();
}

TEST(FindFiles, NameWithoutWildcardsGivesOneEntryPreferringExactCase) {
    TempTree tree({"readme", "README", "Readme"});
    tree.MapDrive('X');
    EXPECT_EQ(Names("X:\\Readme"), (Strings{"Readme"}));
    EXPECT_EQ(Names("X:\\rEADME"), (Strings{"README"}));  // none exact: the first in order
}

// Linux names may end in dots and blanks, which the system's rule drops
// from a pattern: a name typed exactly is still found, and wins the one
// entry of a pattern without wildcards; the rule's own matches stay.
TEST(FindFiles, ANameTypedExactlyIsFoundThoughItEndsInADot) {
    TempTree tree({"x", "x.", "y.", "noext", "z "});
    tree.MapDrive('X');
    const struct {
        const char* pattern;
        Strings names;
    } cases[] = {
        {"x.", {"x."}},           // both match; the name as typed wins
        {"x", {"x"}},
        {"X.", {"x"}},            // no name as typed: the rule chooses, as on Windows
        {"y.", {"y."}},
        {"y", {}},
        {"noext.", {"noext"}},
        {"noext.*", {"noext"}},
        {"z ", {"z "}},
        {"*.", {"noext", "x", "x.", "y.", "z "}},  // a drive's root lists no dots
    };
    for (const auto& c : cases) EXPECT_EQ(Names(std::string("X:\\") + c.pattern), c.names) << c.pattern;
}

TEST(FindFiles, AttributesOfLinks) {
    TempTree tree({"dir/", "ro"});
    tree.MapDrive('X');
    fs::create_directory_symlink(tree.path("dir"), tree.path("dirlink"));
    fs::create_symlink(tree.path("ro"), tree.path("filelink"));
    fs::create_symlink(tree.path("missing"), tree.path("dangling"));
    fs::permissions(tree.path("ro"), fs::perms::owner_read);

    EXPECT_EQ(AttributesOf("X:\\dirlink"), api::FILE_ATTRIBUTE_DIRECTORY | api::FILE_ATTRIBUTE_REPARSE_POINT);
    // A link to a file reads like the file; its mode is at hand, as the link cost a stat.
    EXPECT_EQ(AttributesOf("X:\\filelink"), api::FILE_ATTRIBUTE_ARCHIVE | api::FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(AttributesOf("X:\\dangling"), api::FILE_ATTRIBUTE_ARCHIVE | api::FILE_ATTRIBUTE_REPARSE_POINT);
    // Every reparse point here is a symbolic link, tagged as Windows tags one,
    // so that the walks' rule for links holds on this backend too.
    EXPECT_EQ(ReparseTagOf("X:\\dirlink"), platform::kReparseTagSymlink);
    EXPECT_EQ(ReparseTagOf("X:\\dangling"), platform::kReparseTagSymlink);
    EXPECT_EQ(ReparseTagOf("X:\\filelink"), 0u);
    EXPECT_EQ(ReparseTagOf("X:\\dir"), 0u);
}

// Handles that were never given or are closed fail cleanly (the system
// itself may fault on them).
TEST(FindFiles, UnknownAndClosedHandlesFail) {
    TempTree tree({"only"});
    tree.MapDrive('X');
    api::WIN32_FIND_DATAA record{};
    EXPECT_FALSE(api::FindNextFileA(12345, &record));
    EXPECT_FALSE(api::FindClose(12345));
    EXPECT_FALSE(api::FindClose(api::INVALID_HANDLE_VALUE));
    const api::HANDLE handle = api::FindFirstFileA("X:\\only", &record);
    ASSERT_GT(handle, 0);
    EXPECT_TRUE(api::FindClose(handle));
    EXPECT_FALSE(api::FindClose(handle));
    EXPECT_FALSE(api::FindNextFileA(handle, &record));
}

TEST(FindFiles, OddNamesRoundTrip) {
    TempTree tree({"a\\b.mp3", "\xFF\xFE.mp3", "dot.", "blank ", "back\\slash/inner.mp3"});
    tree.MapDrive('X');
    const std::string standIn = "\xEF\x81\x9C";  // U+F05C stands for the host's "\"
    EXPECT_EQ(Names("X:\\*.mp3"), (Strings{"a" + standIn + "b.mp3", "\xFF\xFE.mp3"}));
    EXPECT_EQ(Names("X:\\back" + standIn + "slash\\*"), (Strings{".", "..", "inner.mp3"}));
    EXPECT_EQ(Names("X:\\dot*"), (Strings{"dot."}));
    EXPECT_EQ(Names("X:\\blank*"), (Strings{"blank "}));
}

// Each host "\\" becomes three bytes of U+F05C, so the longest names (255
// of them) take 765 bytes: every one is listed whole, and reaches its file.
TEST(FindFiles, NamesOfManyBackslashesAreListedWhole) {
    const std::string standIn = "\xEF\x81\x9C";
    TempTree tree;
    tree.MapDrive('X');
    for (const std::size_t count : {std::size_t{73}, std::size_t{255}}) {
        SCOPED_TRACE(count);
        const std::string host(count, '\\');
        tree.Add(host, "abc");
        std::string shown;
        for (std::size_t i = 0; i < count; ++i) shown += standIn;
        EXPECT_EQ(Names("X:\\*"), (Strings{shown}));
        EXPECT_EQ(clsFile("X:\\" + shown).lSize(), 3);
        fs::remove(tree.path(host));
    }
}

// A name holding the stand-in for "\\" is another name than one holding
// "\\": each is listed once under a text of its own and reaches its own file,
// in any letter case, and a folder so named is entered.
TEST(FindFiles, ABackslashAndItsStandInAreTwoNames) {
    const std::string standIn = "\xEF\x81\x9C", escape = "\xEF\x80\x9B";
    TempTree tree;
    tree.Add("a\\b.txt", "1");
    tree.Add("a" + standIn + "b.txt", "22");
    tree.Add("in" + standIn + "side/inner.txt", "333");
    tree.MapDrive('X');
    const std::string backslash = "a" + standIn + "b.txt", real = "a" + escape + standIn + "b.txt";
    EXPECT_EQ(Names("X:\\a*"), (Strings{real, backslash}));
    EXPECT_EQ(Names("X:\\a?b.txt"), (Strings{real, backslash}));
    EXPECT_EQ(Names("X:\\" + real), (Strings{real}));
    EXPECT_EQ(Names("X:\\" + backslash), (Strings{backslash}));
    EXPECT_EQ(clsFile("X:\\" + backslash).lSize(), 1);
    EXPECT_EQ(clsFile("X:\\" + real).lSize(), 2);
    EXPECT_EQ(clsFile("X:\\A" + standIn + "B.TXT").lSize(), 1);
    EXPECT_EQ(clsFile("X:\\A" + escape + standIn + "B.TXT").lSize(), 2);

    const std::string folder = "X:\\in" + escape + standIn + "side";
    EXPECT_EQ(Names(folder + "\\*"), (Strings{".", "..", "inner.txt"}));
    EXPECT_EQ(Names("X:\\IN" + escape + standIn + "SIDE\\*"), (Strings{".", "..", "inner.txt"}));
    EXPECT_EQ(clsFile(folder + "\\inner.txt").lSize(), 3);
    EXPECT_EQ(Names("X:\\in" + standIn + "side\\*"), Strings{});  // no folder "in\\side"
}

TEST(FindFiles, UnreadableFolderFails) {
    TempTree tree({"locked/x"});
    tree.MapDrive('X');
    fs::permissions(tree.path("locked"), fs::perms::none);
    const bool readable = access(tree.path("locked").c_str(), R_OK) == 0;  // root reads it all the same
    EXPECT_EQ(Names("X:\\locked\\*").size(), readable ? 3u : 0u);
}

// Read permission alone (r--) is enough to list a folder's names. Run as
// another user where the tests run as root, who could search it anyway.
TEST(FindFiles, FolderWithReadButNoSearchPermissionLists) {
    TempTree tree({"ro/a", "ro/b"});
    tree.MapDrive('X');
    fs::permissions(tree.root(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(tree.path("ro"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto count = [] { return static_cast<int>(Names("X:\\ro\\*").size()); };
    int listed = -1;
    if (geteuid() != 0) {
        listed = count();
    } else {
        const pid_t child = fork();
        if (child == 0) _exit(setgid(65534) == 0 && setuid(65534) == 0 ? count() : 99);
        int status = 0;
        waitpid(child, &status, 0);
        listed = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    EXPECT_EQ(listed, 4);  // ".", "..", "a" and "b"
}

TEST(FindFiles, ReachesFoldersBeyondThePathLimit) {
    TempTree tree;
    tree.MapDrive('X');
    const testsupport::DeepChain chain(tree.root(), 3000);  // about 6000 bytes of path
    EXPECT_EQ(Names(chain.Bottom() + "*.mp3"), (Strings{"deep.mp3"}));
    EXPECT_TRUE(platform::IdentifyFolder(chain.Bottom()).has_value());
    EXPECT_EQ(platform::IdentifyFolder(chain.Bottom() + "d\\"), std::nullopt);
}

TEST(FindFiles, FolderIdentityFollowsLinks) {
    TempTree tree({"dir/", "other/", "file"});
    tree.MapDrive('X');
    fs::create_directory_symlink(tree.path("dir"), tree.path("link"));
    EXPECT_EQ(platform::IdentifyFolder("X:\\link\\"), platform::IdentifyFolder("X:\\dir"));
}

TEST(FindFiles, OpenSearchesHoldNoDescriptor) {
    TempTree tree({"a", "b", "c"});
    tree.MapDrive('X');
    const int before = testsupport::OpenDescriptorCount();
    std::vector<api::HANDLE> open;
    api::WIN32_FIND_DATAA record{};
    for (int i = 0; i < 100; ++i) open.push_back(api::FindFirstFileA("X:\\*", &record));
    EXPECT_EQ(testsupport::OpenDescriptorCount(), before);
    for (api::HANDLE handle : open) EXPECT_TRUE(api::FindClose(handle));
}

}  // namespace
