#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "app/qt/mdlMain.h"
#include "tests/support/TempTree.h"
#include "ui/qt/frmTestFileSearch.h"

namespace {

TEST(SearchWindowShell, CaptionTitleAndStripColour) {
    frmTestFileSearch window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(window.width() + 40, window.height() + 30);
    QApplication::processEvents();

    EXPECT_EQ(window.windowTitle(), "Tarnwick");  // the product name alone, no version
    EXPECT_TRUE(QGuiApplication::applicationDisplayName().isEmpty() ||
                QGuiApplication::applicationDisplayName() != "Tarnwick 1.0");
    EXPECT_EQ(window.lblTitle()->text(), "Tarnwick");
    EXPECT_EQ(window.picTitle()->palette().color(QPalette::Window), QColor(255, 128, 128));
}

TEST(SearchWindowShell, MinimiseAndRestoreKeepTheCaption) {
    frmTestFileSearch window;
    window.show();
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    QApplication::processEvents();
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.resize(1, 1);
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Tarnwick");
}

// The window opens on the folder and pattern it is started with, says at
// once when the folder cannot be searched, and searches by itself only
// when asked.
TEST(StartArguments, TheWindowOpensOnTheFolderAndSearchesOnlyWhenAsked) {
    testsupport::TempTree tree{{"a.mp3", "b.txt", "S1/c.mp3"}};
    const std::string root = tree.root().string();
    const struct {
        std::vector<std::string> arguments;
        std::string folder, pattern, status;
        int rows;
    } cases[] = {
        {{root + "/"}, root + "/", "*.mp3", "", 0},
        {{"-st", root, "*.txt", "--search"}, root, "*.txt", "Found 1 files in", 1},
        {{root + "/S1", "--search"}, root + "/S1", "*.mp3", "Found 1 files in", 1},
        {{root + "/gone", "*.txt"}, root + "/gone", "*.txt", "Cannot search " + root + "/gone: No such file", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        frmTestFileSearch window;
        mdlMain::ShowSearchWindow(window, mdlMain::ReadStartArguments(c.arguments));
        EXPECT_EQ(window.isMinimized(), c.arguments[0] == "-st");
        QApplication::processEvents();
        EXPECT_EQ(window.txtPath()->text().toStdString(), c.folder);
        EXPECT_EQ(window.txtFileSpec()->text().toStdString(), c.pattern);
        EXPECT_TRUE(window.sbMain().SimpleText().starts_with(c.status)) << window.sbMain().SimpleText();
        EXPECT_EQ(window.listFiles().ListItems().Count(), c.rows);
    }
}

}  // namespace
