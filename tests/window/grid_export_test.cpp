#include <gtest/gtest.h>

#include <filesystem>

#include "platform/runtime/DateValue.h"
#include "tests/support/TempTree.h"
#include "ui/GridExport.h"

namespace {

TEST(GridExport, FileUrlsCarryEveryByteOfTheName) {
    struct Case {
        const char* path;
        const char* url;
    };
    const Case cases[] = {
        {"/music/a-b_c.d~.mp3", "file:///music/a-b_c.d~.mp3"},
        {"/x y/it's \"q\".mp3", "file:///x%20y/it%27s%20%22q%22.mp3"},
        {"/new\nline\t.mp3", "file:///new%0Aline%09.mp3"},
        {"/-rf", "file:///-rf"},
        {"/caf\xE9.mp3", "file:///caf%E9.mp3"},  // Latin-1, not UTF-8
        {"/\xC3\x9C" "ber", "file:///%C3%9Cber"},
        {"/a%b#c?d&e;f\\g", "file:///a%25b%23c%3Fd%26e%3Bf%5Cg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ui::FileUrl(c.path), c.url);
    }
}

TEST(GridExport, UriListAndPathLinesKeepTheRowsInOrder) {
    const std::vector<ui::ExportRow> rows = {{"/b/x y"}, {"/a/caf\xE9"}};
    EXPECT_EQ(ui::UriList(rows), "file:///b/x%20y\r\nfile:///a/caf%E9\r\n");
    EXPECT_EQ(ui::CopiedFilesList(rows), "copy\nfile:///b/x%20y\nfile:///a/caf%E9");
    // No line end after the last path: pasted into a terminal it runs nothing.
    EXPECT_EQ(ui::PathLines(rows), "/b/x y\n/a/caf\xE9");
    EXPECT_EQ(ui::PathLines({rows[0]}), "/b/x y");
    // Windows' clipboard text ends its lines with CR LF.
    EXPECT_EQ(ui::PathLines(rows, "\r\n"), "/b/x y\r\n/a/caf\xE9");
    EXPECT_EQ(ui::TableText({"Filename"}, {rows[0]}, "\r\n").substr(0, 10), "Filename\r\n");
}

TEST(GridExport, TableHasAHeaderAndQuotesOnlyFieldsThatWouldSplitACell) {
    const std::vector<std::string> headers = {"Filename", "FilePath", "FileSize", "Last Updated", "Created"};
    const rt::Date date = *rt::MakeDate({2021, 5, 6, 7, 8, 9});
    const std::vector<ui::ExportRow> rows = {
        {"/music/a.mp3", 12345, date, rt::kFirstFileDate},
        {"/odd\tdir/say \"hi\"\n.mp3", -1, date, date},
        {"/it's, fine.mp3", 0, date, date},
    };
    EXPECT_EQ(ui::TableText(headers, rows),
              "Filename\tFilePath\tFileSize\tLast Updated\tCreated\n"
              "a.mp3\t/music/\t12345\t2021-05-06T07:08:09Z\t1601-01-01T00:00:00Z\n"
              "\"say \"\"hi\"\"\n.mp3\"\t\"/odd\tdir/\"\t-1\t2021-05-06T07:08:09Z\t2021-05-06T07:08:09Z\n"
              "it's, fine.mp3\t/\t0\t2021-05-06T07:08:09Z\t2021-05-06T07:08:09Z\n");
}

TEST(GridExport, HostPathsOfWindowsNamesAreAbsolute) {
    testsupport::TempTree tree({"S/a b.mp3"});
    const std::string drive = tree.MapDrive('T');
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(tree.root());
    EXPECT_EQ(ui::HostPathOf("T:\\S\\a b.mp3"), tree.path("S/a b.mp3").string());
    EXPECT_EQ(ui::HostPathOf("S\\a b.mp3"), tree.path("S/a b.mp3").string());  // relative to the current folder
    EXPECT_EQ(ui::HostFolderOf(tree.path("S/a b.mp3").string()), tree.path("S/").string());
    std::filesystem::current_path(previous);
}

}  // namespace
