// The window program's start as a user meets it: the program itself for
// its usage, and its whole start-up (the toolkit made, the window shown, the
// event loop run) for what reaches Qt. Its own process: each start makes
// the one application object a process may hold at a time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/qt/mdlMain.h"
#include "tests/cli/RunProgram.h"
#include "tests/support/TempTree.h"
#include "ui/qt/frmTestFileSearch.h"

namespace {

using testsupport::ProgramResult;

// The program with no display to show a window on: one that tried would
// say so and end with status 1.
ProgramResult RunTheProgram(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", TARNWICK_WINDOW};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return testsupport::RunProgram("/usr/bin/env", command);
}

TEST(WindowProgram, HelpPrintsTheUsageAndShowsNoWindow) {
    for (const char* help : {"--help", "-h"}) {
        const ProgramResult result = RunTheProgram({"/tmp", help});
        EXPECT_EQ(result.exitCode, 0) << help;
        EXPECT_TRUE(result.out.starts_with("Usage: tarnwick [-st] [-r] [--search] [--] [FOLDER [PATTERN]]\n"))
            << result.out;
        EXPECT_EQ(result.err, "");
    }
}

TEST(WindowProgram, AUsageErrorIsSaidOnStandardErrorWithStatus2) {
    const struct {
        std::vector<std::string> arguments;
        std::string says;
    } cases[] = {
        {{"--bogus", "/tmp"}, "tarnwick: unknown option '--bogus' (see 'tarnwick --help')\n"},
        {{"/tmp", "*.txt", "third"}, "tarnwick: one folder and one pattern at most: 'third' is a third (see 'tarnwick --help')\n"},
        {{"-platform", "offscreen", "/tmp"}, "tarnwick: unknown option '-platform' (see 'tarnwick --help')\n"},
    };
    for (const auto& c : cases) {
        const ProgramResult result = RunTheProgram(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.says;
        EXPECT_EQ(result.err, c.says);
        EXPECT_EQ(result.out, "");
    }
}

// What the window shows once started with these arguments.
struct Shown {
    int status = -1;
    bool mirrored = false;
    std::string title, folder, pattern, line;
    bool recursive = false;
    int rows = -1;
};

Shown Start(const std::vector<std::string>& arguments) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::vector<std::string> texts{"tarnwick"};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    Shown shown;
    shown.status = mdlMain::RunWindow(static_cast<int>(texts.size()), argv.data(), [&](frmTestFileSearch& window) {
        shown.mirrored = QGuiApplication::layoutDirection() == Qt::RightToLeft;
        shown.title = window.windowTitle().toStdString();
        shown.folder = window.txtPath()->text().toStdString();
        shown.pattern = window.txtFileSpec()->text().toStdString();
        shown.line = window.sbMain().SimpleText();
        shown.recursive = window.chkSubDirs()->isChecked();
        shown.rows = window.listFiles().ListItems().Count();
        QApplication::quit();
    });
    return shown;
}

// Every argument is ours: a folder or a pattern that looks like one of
// Qt's own options (after "--") reaches Look In and Files Named, and Qt
// neither mirrors the window, nor retitles it, nor stops.
TEST(WindowProgram, QtTakesNoneOfOurArguments) {
    const struct {
        std::vector<std::string> arguments;
        std::string folder, pattern;
    } cases[] = {
        {{"--search", "--", "-reverse", "*"}, "-reverse", "*"},
        {{"--", "-qwindowtitle", "Other"}, "-qwindowtitle", "Other"},
        {{"--search", "--", "-platform", "*"}, "-platform", "*"},
        {{"--", "-style", "fusion"}, "-style", "fusion"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const Shown shown = Start(c.arguments);
        EXPECT_EQ(shown.status, 0);
        EXPECT_FALSE(shown.mirrored);
        EXPECT_EQ(shown.title, "Tarnwick");
        EXPECT_EQ(shown.folder, c.folder);
        EXPECT_EQ(shown.pattern, c.pattern);
    }
}

// As a file manager starts it: -r ticks Search In Subdirectories?, so the
// search reaches the subfolders.
TEST(WindowProgram, RecursiveTicksTheBoxForTheSearch) {
    testsupport::TempTree tree{{"a.mp3", "S1/c.mp3", "S1/T/d.mp3"}};
    for (const bool recursive : {false, true}) {
        std::vector<std::string> arguments{"--search", tree.root().string()};
        if (recursive) arguments.insert(arguments.begin(), "-r");
        const Shown shown = Start(arguments);
        EXPECT_EQ(shown.recursive, recursive);
        EXPECT_EQ(shown.rows, recursive ? 3 : 1) << shown.line;
    }
}

}  // namespace
