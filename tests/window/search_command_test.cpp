// The Search command as the user sees it, the same for each front end: the
// rows, keys and cells, the status texts, the progress bar, and input that
// must never fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/window/SearchFront.h"

namespace {

std::u16string U16(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).u16string();
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The window on a temporary tree mapped to drive T:, with every text the
// status bar is given recorded.
class SearchCommand : public ::testing::Test {
protected:
    SearchCommand() {
        front->sbMain().SetTextObserver([this](const std::string& text) { texts.push_back(text); });
    }

    void Search(const std::string& folder, const std::string& pattern, bool recurse) {
        Search(U16(folder), U16(pattern), recurse);
    }
    void Search(const std::u16string& folder, const std::u16string& pattern, bool recurse) {
        texts.clear();
        front->Search(folder, pattern, recurse);
    }
    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        auto& items = front->listFiles().ListItems();
        for (int i = 1; i <= items.Count(); ++i) keys.push_back(items(i).Key());
        return keys;
    }
    // The number the summary reports; -1 when the text is not a summary.
    int Reported() {
        const std::string& text = front->sbMain().SimpleText();
        const std::size_t files = text.find(" files in ");
        const std::size_t grid = text.find(" second(s).  Loaded grid in ");
        const std::size_t end = text.find(" second(s).", grid + 1);
        const std::string rest = end == std::string::npos ? "" : text.substr(end + 11);
        if (text.rfind("Found ", 0) != 0 || files == std::string::npos || grid == std::string::npos ||
            end == std::string::npos || !(rest.empty() || rest.ends_with(" could not be read."))) {
            return -1;
        }
        return std::stoi(text.substr(6, files - 6));
    }
    int Searches() const {
        return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                              [](const std::string& text) { return text.starts_with("Found "); }));
    }
    // Each search empties the grid, then shows every row it reports.
    void ExpectCountReported() {
        const int reported = Reported();
        EXPECT_GE(reported, 0) << front->sbMain().SimpleText();
        EXPECT_EQ(front->listFiles().ListItems().Count(), reported);
        EXPECT_EQ(front->ShownRows(), reported);
        EXPECT_EQ(front->pbMain().Max(), static_cast<float>(reported + 1));
    }

    testsupport::TempTree tree{{"a.mp3", "b.txt", "S1/c.mp3", "S1/T/d.MP3", "S2/notes.txt"}};
    std::string drive = tree.MapDrive('T');
    std::unique_ptr<testsupport::SearchFront> front = testsupport::MakeSearchFront();
    std::vector<std::string> texts;
};

TEST_F(SearchCommand, FillsOneRowPerFileWithKeysCellsAndTheSummary) {
    tree.Add("a.mp3", "12345");
    tree.Add("S1/c.mp3", "xy");
    using namespace std::chrono;
    const sys_seconds may2021 = sys_days{2021y / May / 6} + 7h + 8min + 9s;
    std::filesystem::last_write_time(tree.path("a.mp3"), file_clock::from_sys(may2021));
    std::filesystem::resize_file(tree.path("S1/T/d.MP3"), 5'000'000'000);  // sparse: no blocks used
    EXPECT_EQ(front->cFiles(), nullptr);  // made by the first search

    Search("T:", "*.mp3", true);

    ASSERT_NE(front->cFiles(), nullptr);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"KEY1", "KEY2", "KEY3"}));
    ASSERT_EQ(front->ShownRows(), 3);
    // Subfolders first, depth first.
    const std::vector<std::string> names = {"d.MP3", "c.mp3", "a.mp3"};
    const std::vector<std::string> folders = {"S1/T/", "S1/", ""};
    const std::vector<std::string> sizes = {"5000000000", "2", "5"};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const auto at = static_cast<std::size_t>(row);
        EXPECT_EQ(front->Cell(row, 0), names[at]);
        EXPECT_EQ(front->Cell(row, 1), front->ShownFolder(tree, folders[at]));
        EXPECT_EQ(front->Cell(row, 2), sizes[at]);
        EXPECT_TRUE(front->Cell(row, 3).ends_with(" UTC")) << front->Cell(row, 3);
        EXPECT_TRUE(front->Cell(row, 4).ends_with(" UTC")) << front->Cell(row, 4);
    }
    // One short text in every locale (that it fits its column is checked
    // per front end).
    EXPECT_EQ(front->Cell(2, 3), "2021-05-06 07:08 UTC");
    EXPECT_EQ(Reported(), 3) << front->sbMain().SimpleText();
}

TEST_F(SearchCommand, StatusCountsTheRowsAndTheBarEndsOneShortOfFull) {
    for (int i = 0; i < 7; ++i) tree.Add("many/f" + std::to_string(i) + ".mp3");
    Search(tree.Windows("many"), "*.mp3", false);

    std::vector<std::string> expected;
    for (int i = 1; i <= 7; ++i) expected.push_back("Loading grid (" + std::to_string(i) + ")...");
    ASSERT_EQ(texts.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.end() - 1), expected);
    EXPECT_EQ(Reported(), 7);
    EXPECT_EQ(front->pbMain().Value(), 7.0);
    EXPECT_EQ(front->pbMain().Max(), 8.0F);
    EXPECT_EQ(front->ShownRows(), 7);
}

TEST_F(SearchCommand, NoMatchEmptiesTheGridAndLeavesTheBarEmpty) {
    Search("T:\\", "*.mp3", true);
    ASSERT_EQ(front->listFiles().ListItems().Count(), 3);
    Search("T:\\", "*.nothing", true);
    EXPECT_EQ(front->listFiles().ListItems().Count(), 0);
    EXPECT_EQ(front->ShownRows(), 0);
    EXPECT_EQ(Reported(), 0);
    EXPECT_TRUE(front->sbMain().SimpleText().starts_with("Found 0 files in "));
    EXPECT_EQ(front->pbMain().Max(), 1.0F);
    EXPECT_EQ(front->pbMain().Value(), 0.0);
}

TEST_F(SearchCommand, TwoSearchesInARowGiveTheSameRowsAndKeys) {
    Search("T:\\", "*", true);
    const std::vector<std::string> keys = Keys();
    ASSERT_EQ(keys.size(), 5U);
    std::vector<std::string> first;
    for (int row = 0; row < 5; ++row) first.push_back(front->Cell(row, 0) + front->Cell(row, 1));

    Search("T:\\", "*", true);
    EXPECT_EQ(Keys(), keys);
    for (int row = 0; row < 5; ++row) EXPECT_EQ(front->Cell(row, 0) + front->Cell(row, 1), first[row]);
}

TEST_F(SearchCommand, BadPatternsNeverFailAndReportTheirCount) {
    // Lone surrogates: typed text that no code page can hold.
    const std::u16string lowSurrogate(1, u'\xDC00');
    const struct {
        const char* what;
        std::u16string pattern;
    } cases[] = {
        {"empty pattern", u""},
        {"pattern of 10,000 characters", std::u16string(10'000, u'x')},
        {"text not valid in the code page", lowSurrogate + u"*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Search(u"T:\\", c.pattern, true);
        ExpectCountReported();
    }
    Search("T:\\", "*.mp3", false);  // still usable
    EXPECT_EQ(Reported(), 1);
}

// The folder is checked before anything is cleared: the status line says
// why, in the system's words, and the rows of the last search stay.
TEST_F(SearchCommand, AFolderThatCannotBeSearchedLeavesTheGridAsItWas) {
    const std::u16string highSurrogate(1, u'\xD800');
    const std::string blank = "Cannot search: Look In is blank. Type the folder to search in it.";
    const struct {
        const char* what;
        std::u16string folder;
        std::string says;  // the whole text, or what it begins with before the system's words
        bool whole;
    } cases[] = {
        {"missing folder", u"T:\\no\\such", "Cannot search T:\\no\\such: ", false},
        {"a file's path", u"T:\\a.mp3", "Cannot search T:\\a.mp3: ", false},
        {"unmapped drive", u"Q:\\", "Cannot search Q:\\: ", false},
        {"text not valid in the code page", u"T:\\" + highSurrogate, "Cannot search T:\\", false},
        {"empty", u"", blank, true},
        {"blanks only", u"  \t ", blank, true},
        {"an address without a path", u"file://", blank, true},
        {"an address holding a NUL", u"file:///x%00/..",
         "Cannot search file:///x%00/..: the address holds a character that no folder's name can hold (such as %00).",
         true},
        {"another computer's address", u"file://server/share/music",
         "Cannot search file://server/share/music: the address names another computer; only this computer's folders "
         "can be searched.",
         true},
    };
    testsupport::InFolder inTree(tree.root());  // a refused blank must not search this either
    Search("T:\\", "*.mp3", true);
    ASSERT_EQ(Reported(), 3);
    const colFiles* files = front->cFiles();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Search(c.folder, u"*.mp3", true);
        const std::string& said = front->sbMain().SimpleText();
        if (c.whole) {
            EXPECT_EQ(said, c.says);
        } else {
            EXPECT_TRUE(said.starts_with(c.says) && said.ends_with(".") && said.size() > c.says.size() + 2) << said;
        }
        EXPECT_EQ(Searches(), 0);
        EXPECT_EQ(front->listFiles().ListItems().Count(), 3);
        EXPECT_EQ(front->ShownRows(), 3);
        EXPECT_EQ(front->cFiles(), files);
        EXPECT_EQ(files->Count(), 3);
    }
}

// Blanks around the folder are dropped only when the folder as typed does
// not exist; a file:// address is the folder it names.
TEST_F(SearchCommand, BlanksAroundAndFileAddressesFindTheFolder) {
    tree.Add("a b/x.mp3");
    std::string root = tree.root().generic_string();
    if (!root.starts_with("/")) root.insert(0, "/");  // file:///C:/...
    const struct {
        const char* what;
        std::string folder;
        std::string name;
    } cases[] = {
        {"blanks around", "  " + tree.Windows("S1") + " ", "c.mp3"},
        {"address", "file://" + root + "/a%20b", "x.mp3"},
        {"address on this computer by name", "FILE://localhost" + root + "/a%20b/", "x.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Search(c.folder, "*.mp3", false);
        ASSERT_EQ(Reported(), 1) << front->sbMain().SimpleText();
        EXPECT_EQ(front->Cell(0, 0), c.name);
    }
}

// A relative Look In: the folder column shows the folder absolute, as
// Ctrl+C copies it, not as typed.
TEST_F(SearchCommand, ARelativeLookInShowsFoldersAsTheyAreCopied) {
    testsupport::InFolder inTree(tree.root());
    Search("S1", "*.mp3", true);
    ASSERT_EQ(Reported(), 2) << front->sbMain().SimpleText();
    EXPECT_EQ(front->Cell(0, 1), front->ShownFolder(tree, "S1/T/"));
    EXPECT_EQ(front->Cell(1, 1), front->ShownFolder(tree, "S1/"));
}

TEST_F(SearchCommand, AnUnreadableFolderIsNamedAndTheRestFound) {
    tree.Add("locked/x.mp3");
    if (!front->MakeUnreadable(tree.path("locked").string())) {
        GTEST_SKIP() << "no folder can be made unreadable to this user here";
    }
    Search("T:\\", "*.mp3", false);
    Search("T:\\locked", "*.mp3", true);
    EXPECT_TRUE(front->sbMain().SimpleText().starts_with("Cannot search T:\\locked: ")) << front->sbMain().SimpleText();
    EXPECT_EQ(front->listFiles().ListItems().Count(), 1);  // the rows of the search before

    Search("T:\\", "*.mp3", true);
    EXPECT_EQ(Reported(), 3);  // the readable rest of the tree
    EXPECT_TRUE(front->sbMain().SimpleText().ends_with(" second(s).  1 folder could not be read."))
        << front->sbMain().SimpleText();
    EXPECT_TRUE(Has(front->StatusToolTip(), "locked")) << front->StatusToolTip();
    Search("T:\\", "*.mp3", false);  // still usable, and says nothing of the folder left out
    EXPECT_EQ(Reported(), 1);
    EXPECT_EQ(front->StatusToolTip(), "");
}

// A status text the bar cuts at the window's first size shows whole in its
// tooltip, with the folders not read below it; a text that fits adds
// nothing to the tooltip.
TEST_F(SearchCommand, AStatusTextTheBarCutsShowsWholeInItsTooltip) {
    Search(tree.Windows("S1\\" + std::string(150, 'x')), "*.mp3", false);
    front->ProcessEvents();
    const std::string said = front->sbMain().SimpleText();
    ASSERT_TRUE(said.starts_with("Cannot search ")) << said;
    EXPECT_EQ(front->StatusToolTip(), said);

    Search("T:\\", "*.mp3", false);
    front->ProcessEvents();
    ASSERT_EQ(Reported(), 1) << front->sbMain().SimpleText();
    EXPECT_EQ(front->StatusToolTip(), "");
}

// The Search command holds the window: what the user clicks or types
// meanwhile is dropped, not handled afterwards, while the window repaints.
TEST_F(SearchCommand, InputDuringASearchIsDroppedAndTheWindowRepaints) {
    bool repainted = false;
    front->sbMain().SetTextObserver([&](const std::string& text) {
        texts.push_back(text);
        if (text == "Loading grid (1)...") {
            front->PostUserInput();
            front->AskRepaint();
            // Repaints come at most this often.
            std::this_thread::sleep_for(ui::kRepaintInterval + std::chrono::milliseconds(5));
        }
        if (text.starts_with("Found ")) repainted = front->Repainted();
    });
    Search("T:\\", "*.mp3", true);
    EXPECT_EQ(Searches(), 1);
    EXPECT_EQ(front->PatternText(), "*.mp3");
    EXPECT_TRUE(repainted);

    // The same input outside a search is handled: the harness does post it.
    front->sbMain().SetTextObserver([&](const std::string& text) { texts.push_back(text); });
    front->PostUserInput();
    front->ProcessEvents();
    EXPECT_EQ(Searches(), 2);
    EXPECT_TRUE(Has(front->PatternText(), "z")) << front->PatternText();
}

}  // namespace
