#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/HostPaths.h"
#include "tests/support/TempTree.h"
#include "tests/window/SearchFront.h"
#include "ui/qt/frmTestFileSearch.h"

namespace testsupport {

// The Qt window for the search tests every front end shares, with dates in
// the form an English (US) locale writes them.
class QtSearchFront : public SearchFront {
public:
    QtSearchFront() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        window.show();
    }
    ~QtSearchFront() override { QLocale::setDefault(QLocale::system()); }

    void Search(const std::u16string& folder, const std::u16string& pattern, bool recurse) override {
        window.txtPath()->setText(QString::fromUtf16(folder.data(), static_cast<qsizetype>(folder.size())));
        window.txtFileSpec()->setText(QString::fromUtf16(pattern.data(), static_cast<qsizetype>(pattern.size())));
        window.chkSubDirs()->setChecked(recurse);
        QTest::mouseClick(window.cmdSearch(), Qt::LeftButton);
        QApplication::processEvents();
    }
    std::string Cell(int row, int column) override { return QtCell(row, column).toStdString(); }
    QString QtCell(int row, int column) {
        auto* model = window.listFiles().model();
        return model->data(model->index(row, column)).toString();
    }
    int ShownRows() override { return window.listFiles().model()->rowCount(); }
    // Linux shows each folder as its host path.
    std::string ShownFolder(const TempTree& tree, const std::string& relative) override {
        return tree.root().string() + "/" + relative;
    }
    // Root reads every folder whatever its mode: then there is none to test.
    bool MakeUnreadable(const std::string& path) override {
        return ::chmod(path.c_str(), 0) == 0 && ::access(path.c_str(), R_OK) != 0;
    }
    ui::IListView& listFiles() override { return window.listFiles(); }
    ui::IProgressBar& pbMain() override { return window.pbMain(); }
    ui::IStatusBar& sbMain() override { return window.sbMain(); }
    const colFiles* cFiles() override { return window.cFiles(); }

    frmTestFileSearch window;
};

std::unique_ptr<SearchFront> MakeSearchFront() { return std::make_unique<QtSearchFront>(); }

}  // namespace testsupport

namespace {

using testsupport::InFolder;

// What only the Qt window does: Linux folders, the home folder, names that
// are not UTF-8.
class QtSearchCommand : public ::testing::Test {
protected:
    void Search(const QString& folder, const QString& pattern, bool recurse) {
        front.Search(folder.toStdU16String(), pattern.toStdU16String(), recurse);
    }
    QString Cell(int row, int column) { return front.QtCell(row, column); }

    testsupport::TempTree tree{{"a.mp3", "b.txt", "S1/c.mp3", "S1/T/d.MP3", "S2/notes.txt"}};
    std::string drive = tree.MapDrive('T');
    testsupport::QtSearchFront front;
    frmTestFileSearch& window = front.window;
};

TEST_F(QtSearchCommand, AnEmptyFolderTextSearchesTheRootOfTheCurrentDrive) {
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
TEST_F(QtSearchCommand, LinuxFoldersAndNamesAsTheyStandOnDisk) {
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

// A Linux path is that path whatever the drives: with Z: on a folder of its
// own, a path outside every drive is searched nowhere, and the status bar
// says so, instead of the same text below Z:.
TEST_F(QtSearchCommand, LinuxFoldersOnNoDriveAreSearchedNowhere) {
    platform::MapDrive('Z', tree.path("S1").string());
    Search(QString::fromStdString(tree.root().string() + "/S1/T"), "*", false);
    ASSERT_EQ(window.listFiles().ListItems().Count(), 1);
    EXPECT_EQ(Cell(0, 0), "d.MP3");
    Search("/T", "*", false);  // Z:\T exists, /T does not
    EXPECT_EQ(window.listFiles().ListItems().Count(), 0);
    EXPECT_EQ(window.sbMain().SimpleText(), "No drive holds /T.");
    platform::ResetMappings();
}

// Search pressed with the window's defaults looks in the home folder (D:).
TEST_F(QtSearchCommand, TheDefaultsSearchTheHomeFolder) {
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    setenv("HOME", tree.root().c_str(), 1);
    platform::ResetMappings();
    frmTestFileSearch fresh;
    QTest::mouseClick(fresh.cmdSearch(), Qt::LeftButton);
    setenv("HOME", home.c_str(), 1);
    platform::ResetMappings();
    EXPECT_EQ(fresh.listFiles().ListItems().Count(), 1);  // a.mp3; subfolders are not ticked
}

TEST_F(QtSearchCommand, NamesAreBytesShownAsTextAndTypedTextFindsThem) {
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

}  // namespace
