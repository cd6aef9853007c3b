#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

#include "app/mdlMain.h"
#include "app/mdlModes.h"
#include "platform/runtime/AppTitle.h"
#include "ui/qt/frmTestFileSearch.h"

namespace {

std::string ArgumentTextOf(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "tarnwick");
    return mdlMain::ArgumentText(static_cast<int>(arguments.size()), arguments.data());
}

TEST(StartMinimised, OnlyTheExactArgumentText) {
    EXPECT_TRUE(mdlMain::StartsMinimised(ArgumentTextOf({"-st"})));
    const std::vector<std::vector<const char*>> normal = {
        {}, {"-ST"}, {"/st"}, {"-st", "x"}, {"-st "}, {"-st", ""}, {" -st"}, {"-s"}, {"st"}};
    for (const auto& arguments : normal) {
        const std::string text = ArgumentTextOf(arguments);
        SCOPED_TRACE("argument text [" + text + "]");
        EXPECT_FALSE(mdlMain::StartsMinimised(text));
    }
}

TEST(StartMinimised, ArgumentsAreJoinedBySingleBlanks) {
    EXPECT_EQ(ArgumentTextOf({}), "");
    EXPECT_EQ(ArgumentTextOf({"-st", "x"}), "-st x");
    EXPECT_EQ(ArgumentTextOf({"-st", ""}), "-st ");
}

TEST(Identity, InitAppInfoSetsTheSameValuesEveryTime) {
    for (int i = 0; i < 3; ++i) {
        mdlModes::InitAppInfo();
        EXPECT_EQ(mdlModes::gsAppName, "Tarnwick");
        EXPECT_EQ(mdlModes::gsAppVersion, "1.0");
        EXPECT_EQ(mdlModes::gsTitleColor, "8421631");
        EXPECT_EQ(rt::AppTitle(), "Tarnwick 1.0");
    }
}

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
