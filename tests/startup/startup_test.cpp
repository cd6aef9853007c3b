#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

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

}  // namespace
