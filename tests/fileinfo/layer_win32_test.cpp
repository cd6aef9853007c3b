// The Win32 backend's own rules about names, on what only Windows has:
// NTFS names that are no UTF-16 text, names beyond ASCII kept from the
// single-byte functions, and the names of final paths.
#include "platform/win32/LongPath.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempTree.h"

namespace {

using platform::win32::Widen;

// A name beyond ASCII, and one holding an unpaired surrogate (listed in
// its generalized UTF-8 form), reach the same file again through every
// query: none of them goes to a single-byte function.
TEST(Win32Names, NamesBeyondAsciiReopen) {
    const struct {
        std::wstring name;
        const char* listed;
    } cases[] = {
        {L"M\u00FCsik\u65E5.txt", "M\xC3\xBCsik\xE6\x97\xA5.txt"},
        {std::wstring(L"a") + wchar_t(0xD800) + L".txt", "a\xED\xA0\x80.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        testsupport::TempTree tree({"w/"});
        tree.MapDrive('X');
        const HANDLE made = CreateFileW((tree.root().wstring() + L"\\w\\" + c.name).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_NEW, 0, nullptr);
        if (made == reinterpret_cast<HANDLE>(api::INVALID_HANDLE_VALUE)) {
            EXPECT_NE(c.name[1], L'\u00FC') << "a plain Unicode name must be made";
            continue;  // Wine's file system takes no lone surrogate
        }
        DWORD written = 0;
        WriteFile(made, "abc", 3, &written, nullptr);
        CloseHandle(made);
        api::WIN32_FIND_DATAA entry{};
        const api::HANDLE find = api::FindFirstFileA(tree.Windows("w\\*.txt").c_str(), &entry);
        ASSERT_NE(find, api::INVALID_HANDLE_VALUE);
        api::FindClose(find);
        EXPECT_STREQ(entry.cFileName, c.listed);
        EXPECT_EQ(Widen(entry.cFileName), c.name);
        const std::string listed = tree.Windows("w\\") + entry.cFileName;
        EXPECT_EQ(api::GetFileAttributesA(listed.c_str()), 0x20u);
        api::OFSTRUCT record{};
        const api::HFILE file = api::OpenFile(listed.c_str(), &record, api::OF_READ);
        ASSERT_NE(file, api::HFILE_ERROR);
        api::BY_HANDLE_FILE_INFORMATION info{};
        EXPECT_TRUE(api::GetFileInformationByHandle(file, &info));
        EXPECT_EQ(info.nFileSizeLow, 3u);
        api::CloseHandle(file);
        char expanded[600] = {};
        EXPECT_EQ(api::GetExpandedNameA(listed.c_str(), expanded, sizeof expanded), 1);
        EXPECT_EQ(expanded, listed);
    }
}

// OpenFile "does not support Unicode file names": only plain ASCII short
// names may reach it; every other name goes to the wide functions.
TEST(Win32Names, OnlyAsciiNamesReachTheSingleByteFunctions) {
    const struct {
        const char* text;
        bool wide;
    } cases[] = {
        {"C:\\a\\b.txt", false},
        {"C:\\M\xC3\xBCsik\\b.txt", true},
        {"C:\\\xE6\x97\xA5.txt", true},
        {"C:\\a\xED\xA0\x80.txt", true},
    };
    for (const auto& c : cases) {
        const platform::win32::SystemName name{c.text, Widen(c.text), false};
        EXPECT_EQ(platform::win32::NeedsWide(name), c.wide) << c.text;
    }
    const platform::win32::SystemName longName{"C:\\" + std::string(300, 'a'), L"", true};
    EXPECT_TRUE(platform::win32::NeedsWide(longName));
}

// A long search text: only its folder is made a full name; the pattern
// keeps its trailing dots and loses its trailing blanks, as in a short one.
TEST(Win32Names, APatternInALongFolderMeansWhatItMeansInAShortOne) {
    const std::string folder = "C:\\" + std::string(250, 'L') + "\\x\\..\\";
    const struct {
        const char* pattern;
        const wchar_t* sent;
    } cases[] = {{"*.", L"*."}, {"*.txt.", L"*.txt."}, {"a.txt ", L"a.txt"}, {"a b.txt", L"a b.txt"}};
    for (const auto& c : cases) {
        const platform::win32::SystemName name{folder + c.pattern, platform::win32::FullPath(folder + c.pattern), true};
        EXPECT_EQ(platform::win32::WideSearchPath(name), L"\\\\?\\C:\\" + std::wstring(250, L'L') + L"\\" + c.sent)
            << c.pattern;
    }
}

// GetFinalPathNameByHandleW names a volume without a drive letter by its
// GUID form; such a path is put on the folder the volume is mounted on, or
// kept whole, and its root has nothing above it.
TEST(Win32Names, FinalPathsOfVolumesWithoutADriveLetter) {
    const std::string volume = "\\\\?\\Volume{0b1c2d3e-0000-0000-0000-100000000000}\\";
    EXPECT_EQ(platform::win32::WithoutExtendedPrefix("\\\\?\\C:\\x"), "C:\\x");
    EXPECT_EQ(platform::win32::WithoutExtendedPrefix("\\\\?\\UNC\\s\\share\\x"), "\\\\s\\share\\x");
    EXPECT_EQ(platform::win32::WithoutExtendedPrefix(volume + "x"), volume + "x");
    EXPECT_EQ(platform::win32::OnMountedFolder(volume + "music\\rock", "D:\\mnt\\data\\"), "D:\\mnt\\data\\music\\rock");
    EXPECT_EQ(platform::win32::OnMountedFolder(volume + "music", "D:\\mnt\\data"), "D:\\mnt\\data\\music");
    EXPECT_EQ(platform::win32::OnMountedFolder(volume + "music", ""), volume + "music");
    EXPECT_EQ(platform::win32::ParentFolderText(volume + "music\\rock"), volume + "music\\");
    EXPECT_EQ(platform::win32::ParentFolderText(volume + "music"), volume);
    EXPECT_EQ(platform::win32::ParentFolderText(volume), std::nullopt);
    EXPECT_EQ(platform::win32::ParentFolderText("C:\\a\\b"), "C:\\a\\");
    EXPECT_EQ(platform::win32::ParentFolderText("C:\\"), std::nullopt);
    EXPECT_EQ(platform::win32::ParentFolderText("\\\\s\\share\\x"), "\\\\s\\share\\");
}

}  // namespace
