#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mAPIConstants.h"
#include "tests/support/Backend.h"

namespace {

struct ShellRow {
    std::string text;
    bool strip;
    std::string root;
    int drive;
    bool unc, uncServer, uncServerShare;
};

const ShellRow kRows[] = {
    {R"(C:\a\b.txt)", true, R"(C:\)", 2, false, false, false},
    {R"(c:\x)", true, R"(c:\)", 2, false, false, false},
    {"C:", false, "C:", 2, false, false, false},
    {"C:a.txt", false, "C:", 2, false, false, false},
    {R"(\\server)", true, R"(\\server)", -1, true, true, false},
    {R"(\\server\share)", true, R"(\\server\share)", -1, true, false, true},
    {R"(\\server\share\dir\f.txt)", true, R"(\\server\share)", -1, true, false, false},
    {R"(\\server\)", true, R"(\\server\)", -1, true, false, true},
    {R"(\a\b)", true, "\\", -1, false, false, false},
    {R"(a\b.txt)", false, "", -1, false, false, false},
    {"/a/b", false, "", -1, false, false, false},
    {"", false, "", -1, false, false, false},
    {"a:", false, "a:", 0, false, false, false},
    {R"(z:\)", true, R"(z:\)", 25, false, false, false},
    // Only PathGetDriveNumberA asks for a letter before the ":".
    {"1:", false, "1:", -1, false, false, false},
    {R"(1:\x)", true, R"(1:\)", -1, false, false, false},
    {"1:x", false, "1:", -1, false, false, false},
    // Device and long-name prefixes keep the drive's root but are no root.
    {R"(\\?\C:\x)", false, R"(\\?\C:\)", -1, true, false, false},
    {R"(\\.\C:\x)", false, R"(\\.\C:\)", -1, true, false, false},
    {R"(\\.\pipe\x)", true, R"(\\.\pipe)", -1, true, false, false},
};

TEST(ShellPath, Table) {
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.text);
        std::vector<char> buffer(row.text.begin(), row.text.end());
        buffer.push_back('\0');
        EXPECT_EQ(api::PathStripToRootA(buffer.data()) != 0, row.strip);
        EXPECT_EQ(std::string(buffer.data()), row.root);
        EXPECT_EQ(api::PathGetDriveNumberA(row.text.c_str()), row.drive);
        EXPECT_EQ(api::PathIsUNCA(row.text.c_str()) != 0, row.unc);
        if (!(row.uncServer && testsupport::WineMissesUncServer())) {
            EXPECT_EQ(api::PathIsUNCServerA(row.text.c_str()) != 0, row.uncServer);
        }
        EXPECT_EQ(api::PathIsUNCServerShareA(row.text.c_str()) != 0, row.uncServerShare);
    }
}

TEST(ShellPath, NullPathsAreNoPaths) {
    EXPECT_EQ(api::PathStripToRootA(nullptr), api::FALSE);
    EXPECT_EQ(api::PathGetDriveNumberA(nullptr), -1);
    EXPECT_EQ(api::PathIsUNCA(nullptr), api::FALSE);
    EXPECT_EQ(api::PathIsUNCServerA(nullptr), api::FALSE);
    EXPECT_EQ(api::PathIsUNCServerShareA(nullptr), api::FALSE);
}

}  // namespace
