// What the user does with the results, the same for each front end: sort
// by a header or a key, open, show in the folder, copy, copy as a table,
// drag out, and the tips of cut-off cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/window/SearchFront.h"
#include "ui/GridExport.h"

namespace {

using testsupport::SearchFront;
using Names = std::vector<std::string>;

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// The window after a recursive search of a small tree on drive T:, its
// desktop replaced by a recorder. Collection order: S/b.mp3, a.mp3, C.mp3
// (subfolders first); sizes and dates chosen so that their texts sort
// otherwise than their values.
class GridTest : public ::testing::Test {
protected:
    GridTest() {
        tree.Add("a.mp3", std::string(100, 'a'));
        tree.Add("S/b.mp3", std::string(9, 'b'));
        tree.Add("C.mp3", std::string(10, 'c'));
        using namespace std::chrono;
        SetModified("a.mp3", sys_days{2001y / 1 / 2});
        SetModified("S/b.mp3", sys_days{1999y / 12 / 3});
        SetModified("C.mp3", sys_days{2010y / 5 / 6});
        front->UseDesktop(std::make_unique<testsupport::RecordingDesktop>(requests));
        Search();
    }
    void SetModified(const std::string& name, std::chrono::sys_seconds day) {
        std::filesystem::last_write_time(tree.path(name), std::chrono::file_clock::from_sys(day));
    }
    void Search() { front->Search(u"T:\\", u"*.mp3", true); }
    Names Shown() {
        Names names;
        for (int row = 0; row < front->ShownRows(); ++row) names.push_back(front->Cell(row, 0));
        return names;
    }
    // Keys and first cells as the grid's ListItems give them.
    Names Items() {
        Names items;
        auto& list = front->listFiles().ListItems();
        for (int i = 1; i <= list.Count(); ++i) items.push_back(list(i).Key() + "=" + list(i).Text());
        return items;
    }
    std::string Host(const std::string& name) { return front->ShownFolder(tree, name); }
    std::string Status() { return front->sbMain().SimpleText(); }

    testsupport::TempTree tree;
    std::string drive = tree.MapDrive('T');
    std::unique_ptr<SearchFront> front = testsupport::MakeSearchFront();
    testsupport::DesktopRequests requests;
};

TEST_F(GridTest, HeaderClicksSortTheViewByValueAndReverseKeepingTheItems) {
    const Names items = Items();
    ASSERT_EQ(Shown(), (Names{"b.mp3", "a.mp3", "C.mp3"}));
    EXPECT_EQ(front->SortShown(), ui::GridSort{});
    struct Case {
        int column;
        Names ascending;
    };
    const Case cases[] = {
        {0, {"a.mp3", "b.mp3", "C.mp3"}},  // without regard to case
        {1, {"a.mp3", "C.mp3", "b.mp3"}},  // the tree's folder before S, then in collection order
        {2, {"b.mp3", "C.mp3", "a.mp3"}},  // 9, 10, 100: not as texts
        {3, {"b.mp3", "a.mp3", "C.mp3"}},  // 1999, 2001, 2010: not as texts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        front->ClickHeader(c.column);
        EXPECT_EQ(Shown(), c.ascending);
        EXPECT_EQ(front->SortShown(), (ui::GridSort{c.column, false}));
        front->ClickHeader(c.column);
        EXPECT_EQ(Shown(), Names(c.ascending.rbegin(), c.ascending.rend()));
        EXPECT_EQ(front->SortShown(), (ui::GridSort{c.column, true}));
        EXPECT_EQ(Items(), items);  // the grid's rows, keys and positions stay
    }
    front->ClickHeader(4);  // the creation dates: the same second or ascending
    std::vector<double> created;
    for (const std::size_t offset : front->ShownOffsets()) {
        const auto cell = front->listFiles().ListItems()(static_cast<int>(offset) + 1).ListSubItems().Item(4);
        created.push_back(std::get<ui::DateCell>(cell).value);
    }
    EXPECT_EQ(created.size(), 3U);
    EXPECT_TRUE(std::is_sorted(created.begin(), created.end()));

    Search();  // a new search shows the order found, unsorted
    EXPECT_EQ(Shown(), (Names{"b.mp3", "a.mp3", "C.mp3"}));
    EXPECT_EQ(front->SortShown(), ui::GridSort{});
    EXPECT_EQ(Items(), items);
}

TEST_F(GridTest, SortKeysSortAsHeaderClicksAndSelectionFollowsItsFiles) {
    front->Select({0});  // b.mp3
    front->PressKey('3', SearchFront::kCtrl);
    EXPECT_EQ(Shown(), (Names{"b.mp3", "C.mp3", "a.mp3"}));
    front->PressKey('3', SearchFront::kCtrl);
    EXPECT_EQ(Shown(), (Names{"a.mp3", "C.mp3", "b.mp3"}));
    EXPECT_EQ(front->SortShown(), (ui::GridSort{2, true}));
    front->PressKey('C', SearchFront::kCtrl);
    EXPECT_EQ(front->Copied().text, Host("S/b.mp3"));
}

TEST_F(GridTest, CopyPutsPathsAndFilesOnTheClipboardInViewOrder) {
    front->ClickHeader(0);  // a, b, C
    front->Select({2, 0});
    front->PressKey('C', SearchFront::kCtrl);
    const SearchFront::Transfer copied = front->Copied();
    EXPECT_EQ(copied.text, Host("a.mp3") + front->LineEnd() + Host("C.mp3"));  // no line end after the last
    EXPECT_EQ(copied.files, (Names{Host("a.mp3"), Host("C.mp3")}));

    front->Select({1});
    front->PressKey('C', SearchFront::kCtrl | SearchFront::kShift);
    const Names lines = Split(front->Copied().text, front->LineEnd());
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0], "Filename\tFilePath\tFileSize\tLast Updated\tCreated");
    const Names cells = Split(lines[1], "\t");
    ASSERT_EQ(cells.size(), 5U);
    EXPECT_EQ(cells[0], "b.mp3");
    EXPECT_EQ(cells[1], Host("S/"));
    EXPECT_EQ(cells[2], "9");
    EXPECT_EQ(cells[3], "1999-12-03T00:00:00Z");
    EXPECT_EQ(cells[4].back(), 'Z');
    EXPECT_EQ(lines[2], "");
}

TEST_F(GridTest, DragOffersTheSelectedFilesToCopyOrLinkButNeverToMove) {
    front->ClickHeader(0);
    front->SelectAll();
    const SearchFront::Transfer dragged = front->Dragged();
    EXPECT_EQ(dragged.files, (Names{Host("a.mp3"), Host("S/b.mp3"), Host("C.mp3")}));
    EXPECT_TRUE(dragged.copy);
    EXPECT_TRUE(dragged.link);
    EXPECT_FALSE(dragged.move);  // a move would remove the files the grid lists
}

TEST_F(GridTest, OpenAndShowInFolderSendTheFileOrItsFolder) {
    front->DoubleClick(1);
    ASSERT_EQ(requests.opened, Names{Host("a.mp3")});

    front->Select({0, 2});
    front->PressKey('\r', SearchFront::kNoModifier);
    EXPECT_EQ(requests.opened, (Names{Host("a.mp3"), Host("S/b.mp3"), Host("C.mp3")}));

    // The current row only, with the file selected where a file manager answers.
    front->PressKey('\r', SearchFront::kCtrl);
    EXPECT_EQ(requests.shown, Names{Host("S/b.mp3")});
    requests.fileManager = false;
    front->PressKey('\r', SearchFront::kCtrl);
    ASSERT_EQ(requests.opened.size(), 4U);
    EXPECT_EQ(requests.opened[3], Host("S/"));
    EXPECT_EQ(Status().rfind("Found 3 files", 0), 0U) << Status();  // nothing failed, nothing said
}

TEST_F(GridTest, AVanishedFileOrARefusingDesktopIsOneLineInTheStatusBar) {
    std::filesystem::remove(tree.path("a.mp3"));
    std::filesystem::remove(tree.path("C.mp3"));
    front->SelectAll();
    front->PressKey('\r', SearchFront::kNoModifier);
    EXPECT_EQ(requests.opened, Names{Host("S/b.mp3")});
    EXPECT_EQ(Status(), "Cannot open \"a.mp3\": it no longer exists. 1 more could not be opened.");

    front->Select({1});
    front->PressKey('\r', SearchFront::kCtrl);
    EXPECT_TRUE(requests.shown.empty());
    EXPECT_EQ(Status(), "Cannot show \"a.mp3\": it no longer exists.");

    requests.openerWorks = false;
    requests.fileManager = false;
    front->Select({0});
    front->PressKey('\r', SearchFront::kNoModifier);
    EXPECT_EQ(Status(), "Cannot open \"b.mp3\": the desktop found no application to open it.");
    front->PressKey('\r', SearchFront::kCtrl);
    EXPECT_EQ(Status(), "Cannot show \"b.mp3\": the desktop did not open its folder.");
}

// Mended: on Windows every action of a file whose full path is MAX_PATH
// characters or more got an empty path (the single-byte GetFullPathName).
// A 410-character path goes out whole: copied as text and as a file, in the
// table's cells, opened, shown in its folder and dragged.
TEST_F(GridTest, ALongFullPathReachesEveryActionWhole) {
    std::string folder;
    while (Host(folder).size() < 380) folder += "a-folder-of-a-long-path/";
    const std::string name = std::string(410 - Host(folder).size() - 4, 'f') + ".mp3";
    tree.Add(folder + name);
    Search();
    front->ClickHeader(0);  // a, b, C, then the long one
    const std::string path = Host(folder + name);
    ASSERT_EQ(path.size(), 410U);
    ASSERT_EQ(front->Cell(3, 0), name);
    front->Select({3});

    front->PressKey('C', SearchFront::kCtrl);
    EXPECT_EQ(front->Copied().text, path);
    EXPECT_EQ(front->Copied().files, Names{path});
    front->PressKey('C', SearchFront::kCtrl | SearchFront::kShift);
    const Names cells = Split(Split(front->Copied().text, front->LineEnd())[1], "\t");
    ASSERT_GE(cells.size(), 2U);
    EXPECT_EQ(cells[0], name);
    EXPECT_EQ(cells[1], Host(folder));
    EXPECT_EQ(front->Dragged().files, Names{path});

    front->PressKey('\r', SearchFront::kNoModifier);
    EXPECT_EQ(requests.opened, Names{path});
    front->PressKey('\r', SearchFront::kCtrl);
    EXPECT_EQ(requests.shown, Names{path});
}

// The same rule for a name alone: a 262-byte name in the current folder and
// a 410-character name on a mapped drive give their whole host paths.
TEST(GridHostPaths, NamesOfAnyLengthGiveWholeHostPaths) {
    testsupport::TempTree tree;
    const std::string drive = tree.MapDrive('T');
    {
        const std::string name(262, 'n');
        testsupport::InFolder in(tree.root());
        EXPECT_EQ(ui::HostPathOf(name), (std::filesystem::current_path() / name).string());
    }
    std::string relative;
    while (tree.path(relative).string().size() < 380) relative += "a-folder-of-a-long-path/";
    relative += std::string(410 - tree.path(relative).string().size(), 'f');
    const std::string host = tree.path(relative).make_preferred().string();
    ASSERT_EQ(host.size(), 410U);
    EXPECT_EQ(ui::HostPathOf(tree.Windows(relative)), host);
}

TEST_F(GridTest, CutOffCellsShowTheirWholeTextAsATip) {
    const std::string longName(60, 'x');
    tree.Add(longName + ".mp3");
    Search();
    front->ClickHeader(0);  // a, b, C, then the long name
    EXPECT_EQ(front->TipAt(3, 0), longName + ".mp3");
    EXPECT_EQ(front->TipAt(0, 0), "");
    EXPECT_EQ(front->TipAt(3, 2), "");  // its size fits
}

}  // namespace
