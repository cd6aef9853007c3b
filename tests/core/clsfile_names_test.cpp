#include <gtest/gtest.h>

#include <string>

#include "fileclasses/clsFile.h"
#include "tests/support/Backend.h"

using namespace std::string_literals;

namespace {

struct NameRow {
    std::string name, sName, sExtension, sNameAndExtension, sPath, sDriveLetter, sPathRoot;
    bool unc, uncServer, uncServerShare;
};

const NameRow kRows[] = {
    {"", "", "", "", "", "", "", false, false, false},
    {R"(C:\a\b.txt)", "b", "txt", "b.txt", R"(C:\a\)", "C:", R"(C:\)", false, false, false},
    {R"(C:\a\b)", "b", "", "b.", R"(C:\a\)", "C:", R"(C:\)", false, false, false},
    {R"(d:\music\x.mp3)", "x", "mp3", "x.mp3", R"(d:\music\)", "D:", R"(d:\)", false, false, false},
    {R"(\\server\share\dir\f.txt)", "f", "txt", "f.txt", R"(\\server\share\dir\)", "", R"(\\server\share\)", true,
     false, false},
    {R"(\\server)", "server", "", "server.", R"(\\)", "", R"(\\server\)", true, true, false},
    {R"(\\server\share)", "share", "", "share.", R"(\\server\)", "", R"(\\server\share\)", true, false, true},
    {R"(a\b.txt)", "b", "txt", "b.txt", R"(a\)", "", "", false, false, false},
    {"C:a.txt", "C:a", "txt", "C:a.txt", "", "C:", "", false, false, false},
    {"/usr/share/x.txt", "/usr/share/x", "txt", "/usr/share/x.txt", "", "", "", false, false, false},
};

TEST(ClsFileNames, Table) {
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.name);
        clsFile file;
        file.sFilename(row.name);
        EXPECT_EQ(file.sName(), row.sName);
        EXPECT_EQ(file.sExtension(), row.sExtension);
        EXPECT_EQ(file.sNameAndExtension(), row.sNameAndExtension);
        EXPECT_EQ(file.sPath(), row.sPath);
        EXPECT_EQ(file.sDriveLetter(), row.sDriveLetter);
        EXPECT_EQ(file.sPathRoot(), row.sPathRoot);
        EXPECT_EQ(file.bUNC(), row.unc);
        if (!(row.uncServer && testsupport::WineMissesUncServer())) {
            EXPECT_EQ(file.bUNCServer(), row.uncServer);
        }
        EXPECT_EQ(file.bUNCServerShare(), row.uncServerShare);
        EXPECT_EQ(file.sFilename(), row.name);  // reading never changes the name
    }
}

TEST(ClsFileNames, NewObjectIsEmpty) {
    const clsFile file;
    EXPECT_EQ(file.sFilename(), "");
    EXPECT_EQ(file.sPathRoot(), "");
    EXPECT_FALSE(file.bUNC());
}

TEST(ClsFileNames, DefaultMemberReadsAndWritesTheName) {
    clsFile file;
    file = R"(C:\x\y.z)"s;
    const std::string& asText = file;
    EXPECT_EQ(asText, R"(C:\x\y.z)");
    file = "other"s;
    EXPECT_EQ(file.sFilename(), "other");
}

TEST(ClsFileNames, AnyBytesRoundTrip) {
    const std::string odd[] = {"C:\\\xff\xfe\\a\0b.c"s, std::string(1 << 20, 'x'), "\\\\\x80\\\xc3", " ", "\\\\ \\"};
    for (const auto& name : odd) {
        clsFile file(name);
        (void)file.sName();
        (void)file.sPath();
        (void)file.sPathRoot();
        (void)file.sDriveLetter();
        (void)file.bUNCServerShare();
        EXPECT_EQ(file.sFilename(), name);
    }
    EXPECT_EQ(clsFile("C:\\\xff\xfe\\a\0b.c"s).sPath(), "C:\\\xff\xfe\\"s);
    EXPECT_EQ(clsFile(" ").sPathRoot(), "");
}

}  // namespace
