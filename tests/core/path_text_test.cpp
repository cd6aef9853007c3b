#include <gtest/gtest.h>

#include <string>

#include "fsutil/ts.h"

using namespace std::string_literals;
using ts::fpExtension;
using ts::fpName;
using ts::fpPath;

namespace {

struct PathPartRow {
    std::string text, name, extension, nameAndExtension, path;
};

const PathPartRow kPathPartRows[] = {
    {R"(C:\a\b.txt)", "b", "txt", "b.txt", R"(C:\a\)"},
    {R"(C:\a\b.tar.gz)", "b.tar", "gz", "b.tar.gz", R"(C:\a\)"},
    {R"(C:\a\b)", "b", "", "b.", R"(C:\a\)"},
    {R"(C:\a.b\c)", "c", "", "c.", R"(C:\a.b\)"},
    {R"(C:\a\b.)", "b", "", "b.", R"(C:\a\)"},
    {R"(C:\a\.cfg)", "", "cfg", "cfg", R"(C:\a\)"},
    {R"(C:\a\)", "", "", "", R"(C:\a\)"},
    {"b.txt", "b", "txt", "b.txt", ""},
    {R"(D:\*.mp3)", "*", "mp3", "*.mp3", R"(D:\)"},
    {R"(D:\*)", "*", "", "*.", R"(D:\)"},
    {"", "", "", "", ""},
    // "/" is an ordinary character here.
    {"C:/a/b.txt", "C:/a/b", "txt", "C:/a/b.txt", ""},
};

TEST(GetPathPart, WorkedTable) {
    for (const auto& row : kPathPartRows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ts::GetPathPart(row.text, fpName), row.name);
        EXPECT_EQ(ts::GetPathPart(row.text, fpExtension), row.extension);
        EXPECT_EQ(ts::GetPathPart(row.text, fpName + fpExtension), row.nameAndExtension);
        EXPECT_EQ(ts::GetPathPart(row.text, fpPath), row.path);
    }
}

TEST(GetPathPart, UnusedFlagSumsFollowTheSameSteps) {
    EXPECT_EQ(ts::GetPathPart(R"(C:\a\b.txt)", fpPath + fpName + fpExtension), R"(C:\a\b.txt)");
    EXPECT_EQ(ts::GetPathPart(R"(C:\a\b.txt)", fpPath + fpExtension), R"(C:\a\.txt)");
    EXPECT_EQ(ts::GetPathPart(R"(C:\a\b.txt)", 0), "");
    EXPECT_EQ(ts::GetPathPart(R"(C:\a\b.txt)", 8 + fpName), "b");  // only three bits count
}

TEST(TrimNull, CutsAtTheFirstNul) {
    EXPECT_EQ(ts::TrimNull("abc"), "abc");
    EXPECT_EQ(ts::TrimNull(std::string(1024, ' ')), std::string(1024, ' '));
    EXPECT_EQ(ts::TrimNull("\0abc"s), "");
    EXPECT_EQ(ts::TrimNull("abc\0def"s), "abc");
    EXPECT_EQ(ts::TrimNull(""), "");
    // No 32767-character limit on where the NUL may lie.
    EXPECT_EQ(ts::TrimNull(std::string(40000, 'x') + '\0' + "y"), std::string(40000, 'x'));
}

TEST(EnsureEndsWith, AppendsOnlyWhenMissing) {
    EXPECT_EQ(ts::EnsureEndsWith("", "\\"), "\\");
    EXPECT_EQ(ts::EnsureEndsWith(R"(C:\a\)", "\\"), R"(C:\a\)");
    EXPECT_EQ(ts::EnsureEndsWith(R"(C:\a)", "\\"), R"(C:\a\)");
    EXPECT_EQ(ts::EnsureEndsWith("anything", ""), "anything");
    EXPECT_EQ(ts::EnsureEndsWith(R"(C:\A/)", "\\"), R"(C:\A/\)");
    EXPECT_EQ(ts::EnsureEndsWith("b", "abc"), "babc");  // suffix longer than the text
    EXPECT_EQ(ts::EnsureEndsWith("X.TXT", ".txt"), "X.TXT.txt");  // case counts
}

TEST(GetPathRoot, DriveShareOrNothing) {
    EXPECT_EQ(ts::GetPathRoot(R"(C:\a\b.txt)"), R"(C:\)");
    EXPECT_EQ(ts::GetPathRoot(R"(\\server\share\dir\f.txt)"), R"(\\server\share)");
    EXPECT_EQ(ts::GetPathRoot(R"(a\b.txt)"), "");
    EXPECT_EQ(ts::GetPathRoot(R"(C:a.txt)"), "");
    EXPECT_EQ(ts::GetPathRoot(R"(C:\)"), R"(C:\)");
    EXPECT_EQ(ts::GetPathRoot(""), "");
    // The system strips these to their drive but reports failure, so there
    // is no root (found by the path-text fuzz target).
    EXPECT_EQ(ts::GetPathRoot(R"(\\.\C:\x)"), "");
    EXPECT_EQ(ts::GetPathRoot(R"(\\?\C:\x)"), "");
}

// Every text is accepted: long, with NUL bytes, not UTF-8, "/" separated.
TEST(PathTextHelpers, AcceptAnyText) {
    const std::string oddTexts[] = {
        std::string(1 << 20, 'a') + ".b",
        std::string(1 << 20, '\\'),
        "C:\\a\0b\\c.d"s,
        "C:\\\xff\xfe\\\x80.\xc3",
        "/usr/share/x.txt",
        "\\\\",
        "\\",
        ".",
    };
    for (const auto& text : oddTexts) {
        for (int flags = 0; flags < 8; ++flags) (void)ts::GetPathPart(text, flags);
        (void)ts::GetPathRoot(text);
        (void)ts::TrimNull(text);
        EXPECT_EQ(ts::EnsureEndsWith(text, "\\").back(), '\\');
    }
    EXPECT_EQ(ts::GetPathPart("C:\\a\0b\\c.d"s, fpPath), "C:\\a\0b\\"s);  // NUL is an ordinary byte
    EXPECT_EQ(ts::GetPathRoot("C:\\a\0b"s), R"(C:\)");
    EXPECT_EQ(ts::GetPathPart(std::string(1 << 20, 'a') + ".b", fpExtension), "b");
}

}  // namespace
