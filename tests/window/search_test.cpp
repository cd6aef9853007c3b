#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/HostPaths.h"
#include "tests/support/TempTree.h"
#include "ui/qt/frmTestFileSearch.h"

namespace {

const QRegularExpression kSummary(
    R"(^Found (\d+) files in -?\d+ second\(s\)\.  Loaded grid in -?\d+ second\(s\)\.$)");

// Works in another folder for its lifetime.
class InFolder {
public:
    explicit InFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

// The search window on a temporary tree mapped to drive T:, with every text
// the status bar is given recorded.
class SearchCommand : public ::testing::Test {
protected:
    SearchCommand() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        window.sbMain().SetTextObserver([this](const std::string& text) { texts.push_back(text); });
        window.show();
    }
    ~SearchCommand() override { QLocale::setDefault(QLocale::system()); }

    void Search(const QString& folder, const QString& pattern, bool recurse) {
        window.txtPath()->setText(folder);
        window.txtFileSpec()->setText(pattern);
        window.chkSubDirs()->setChecked(recurse);
        texts.clear();
        QTest::mouseClick(window.cmdSearch(), Qt::LeftButton);
        QApplication::processEvents();
    }
    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        auto& items = window.listFiles().ListItems();
        for (int i = 1; i <= items.Count(); ++i) keys.push_back(items(i).Key());
        return keys;
    }
    QString Cell(int row, int column) {
        auto* model = window.listFiles().model();
        return model->data(model->index(row, column)).toString();
    }
    // The number the summary reports; -1 when the text is not a summary.
    int Reported() {
        const auto match = kSummary.match(QString::fromStdString(window.sbMain().SimpleText()));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    testsupport::TempTree tree{{"a.mp3", "b.txt", "S1/c.mp3", "S1/T/d.MP3", "S2/notes.txt"}};
    std::string drive = tree.MapDrive('T');
    frmTestFileSearch window;
    std::vector<std::string> texts;
};

TEST_F(SearchCommand, FillsOneRowPerFileWithKeysCellsAndTheSummary) {
    tree.Add("a.mp3", "12345");
    tree.Add("S1/c.mp3", "xy");
    // 2021-05-06 07:08:09 UTC
    const timespec times[2] = {{1620284889, 0}, {1620284889, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, tree.path("a.mp3").c_str(), times, 0), 0);
    std::filesystem::resize_file(tree.path("S1/T/d.MP3"), 5'000'000'000);  // sparse: no blocks used
    EXPECT_EQ(window.cFiles(), nullptr);  // made by the first search

    Search("T:", "*.mp3", true);

    ASSERT_NE(window.cFiles(), nullptr);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"KEY1", "KEY2", "KEY3"}));
    // Subfolders first, depth first.
    const QStringList names = {"d.MP3", "c.mp3", "a.mp3"};
    const QString root = QString::fromStdString(tree.root().string());
    const QStringList folders = {root + "/S1/T/", root + "/S1/", root + "/"};  // as Linux shows them
    const QStringList sizes = {"5000000000", "2", "5"};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Cell(row, 0), names[row]);
        EXPECT_EQ(Cell(row, 1), folders[row]);
        EXPECT_EQ(Cell(row, 2), sizes[row]);
        EXPECT_TRUE(Cell(row, 3).endsWith(" UTC"));
        EXPECT_TRUE(Cell(row, 4).endsWith(" UTC"));
    }
    EXPECT_EQ(Cell(2, 3), "5/6/21 7:08:09 AM UTC");
    // Just made: created this year, shown in the same form.
    EXPECT_TRUE(Cell(2, 4).contains(QRegularExpression(R"(^\d+/\d+/\d\d \d+:\d\d:\d\d [AP]M UTC$)")));
    EXPECT_EQ(Reported(), 3) << window.sbMain().SimpleText();
}

TEST_F(SearchCommand, StatusCountsTheRowsAndTheBarEndsOneShortOfFull) {
    for (int i = 0; i < 7; ++i) tree.Add("many/f" + std::to_string(i) + ".mp3");
    Search(QString::fromStdString(tree.Windows("many")), "*.mp3", false);

    std::vector<std::string> expected;
    for (int i = 1; i <= 7; ++i) expected.push_back("Loading grid (" + std::to_string(i) + ")...");
    ASSERT_EQ(texts.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.end() - 1), expected);
    EXPECT_EQ(Reported(), 7);
    EXPECT_EQ(window.pbMain().Value(), 7.0);
    EXPECT_EQ(window.pbMain().Max(), 8.0F);
}

TEST_F(SearchCommand, NoMatchEmptiesTheGridAndLeavesTheBarEmpty) {
    Search("T:\\", "*.mp3", true);
    ASSERT_EQ(window.listFiles().ListItems().Count(), 3);
    Search("T:\\", "*.nothing", true);
    EXPECT_EQ(window.listFiles().ListItems().Count(), 0);
    EXPECT_EQ(window.listFiles().model()->rowCount(), 0);
    EXPECT_EQ(Reported(), 0);
    EXPECT_TRUE(window.sbMain().SimpleText().starts_with("Found 0 files in "));
    EXPECT_EQ(window.pbMain().Max(), 1.0F);
    EXPECT_EQ(window.pbMain().Value(), 0.0);
}

TEST_F(SearchCommand, AnEmptyFolderTextSearchesTheRootOfTheCurrentDrive) {
    {
        InFolder inTree(tree.path("S1"));  // on drive T:, whose root is the tree
        Search("", "a.mp3", false);
    }
    ASSERT_EQ(window.listFiles().ListItems().Count(), 1);
    EXPECT_EQ(Cell(0, 0), "a.mp3");
    EXPECT_EQ(Cell(0, 1), QString::fromStdString(tree.root().string() + "/"));
}

// Look In takes Linux paths, and the grid shows names and folders
// as they stand on disk.
TEST_F(SearchCommand, LinuxFoldersAndNamesAsTheyStandOnDisk) {
    for (const char* name : {"Makefile", ".bashrc", "S2/back\\slash"}) tree.Add(name);
    const std::string root = tree.root().string();
    struct Case {
        std::string folder, pattern;
        QStringList names;
        std::string shownFolder;
    };
    const Case cases[] = {
        {root, "*", {".bashrc", "a.mp3", "b.txt", "Makefile"}, root + "/"},
        {root + "/S2/", "back*", {"back\\slash"}, root + "/S2/"},
        {"~", "a.mp3", {"a.mp3"}, root + "/"},
    };
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    setenv("HOME", root.c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        Search(QString::fromStdString(c.folder), QString::fromStdString(c.pattern), false);
        ASSERT_EQ(window.listFiles().ListItems().Count(), c.names.size());
        for (int row = 0; row < c.names.size(); ++row) {
            EXPECT_EQ(Cell(row, 0), c.names[row]);
            EXPECT_EQ(Cell(row, 1), QString::fromStdString(c.shownFolder));
        }
    }
    setenv("HOME", home.c_str(), 1);
}

// Search pressed with the window's defaults looks in the home folder (D:).
TEST_F(SearchCommand, TheDefaultsSearchTheHomeFolder) {
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    setenv("HOME", tree.root().c_str(), 1);
    platform::ResetMappings();
    frmTestFileSearch fresh;
    QTest::mouseClick(fresh.cmdSearch(), Qt::LeftButton);
    setenv("HOME", home.c_str(), 1);
    platform::ResetMappings();
    EXPECT_EQ(fresh.listFiles().ListItems().Count(), 1);  // a.mp3; subfolders are not ticked
}

TEST_F(SearchCommand, TwoSearchesInARowGiveTheSameRowsAndKeys) {
    Search("T:\\", "*", true);
    const std::vector<std::string> keys = Keys();
    QStringList first;
    for (int row = 0; row < static_cast<int>(keys.size()); ++row) first << Cell(row, 0) + Cell(row, 1);
    ASSERT_EQ(keys.size(), 5U);

    Search("T:\\", "*", true);
    EXPECT_EQ(Keys(), keys);
    for (int row = 0; row < static_cast<int>(keys.size()); ++row) EXPECT_EQ(Cell(row, 0) + Cell(row, 1), first[row]);
}

TEST_F(SearchCommand, NamesAreBytesShownAsTextAndTypedTextFindsThem) {
    tree.Add("caf\xE9.mp3");  // Latin-1, not valid UTF-8
    tree.Add("\xC3\x9C" "ber.mp3");
    Search("T:\\", "*.mp3", false);
    auto& items = window.listFiles().ListItems();
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items(2).Text(), "caf\xE9.mp3");  // unchanged bytes behind the display
    EXPECT_TRUE(Cell(1, 0).startsWith("caf"));

    Search("T:\\", QString::fromUtf8("Ü*"), false);
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(Cell(0, 0), QString::fromUtf8("Über.mp3"));
}

TEST_F(SearchCommand, BadInputNeverFailsAndReportsItsCount) {
    tree.Add("locked/x.mp3");
    ::chmod(tree.path("locked").c_str(), 0);
    struct Case {
        const char* what;
        QString folder, pattern;
    };
    const Case cases[] = {
        {"both texts empty", "", ""},
        {"folder does not exist", "T:\\no\\such\\folder", "*.mp3"},
        {"no read permission", "T:\\locked", "*.mp3"},
        {"pattern of 10,000 characters", "T:\\", QString(10'000, 'x')},
        {"text not valid in the local encoding", "T:\\" + QString(QChar(0xD800)), QString(QChar(0xDC00)) + "*"},
        {"unmapped drive", "Q:\\", "*"},
    };
    InFolder inTree(tree.root());  // so that "\\" is the tree, not the whole disk
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Search(c.folder, c.pattern, true);
        const int reported = Reported();
        EXPECT_GE(reported, 0) << window.sbMain().SimpleText();
        EXPECT_EQ(window.listFiles().ListItems().Count(), reported);
        EXPECT_EQ(window.pbMain().Max(), static_cast<float>(reported + 1));
    }
    Search("T:\\", "*.mp3", false);  // still usable
    EXPECT_EQ(Reported(), 1);
}

}  // namespace
