#include <gtest/gtest.h>

#include "cli/Progress.h"
#include "tests/support/TempTree.h"

namespace {

using namespace std::chrono_literals;
using cli::ProgressLine;

class Progress : public ::testing::Test {
protected:
    Progress() { status = {2, "/music/rock/"}; }

    ProgressLine Line(int columns = 80) {
        return ProgressLine(
            status, [this](std::string_view text) { written.emplace_back(text); }, columns, [this] { return now; });
    }

    cli::SearchStatus status;
    ProgressLine::Clock::time_point now{};
    std::vector<std::string> written;
};

TEST_F(Progress, ShowsNothingForAShortSearch) {
    ProgressLine line = Line();
    for (auto t : {0ms, 100ms, 499ms}) {
        now = ProgressLine::Clock::time_point(t);
        line.Refresh();
    }
    line.Finish();
    EXPECT_TRUE(written.empty());
}

TEST_F(Progress, RedrawsAtMostTenTimesASecondAndErasesAtTheEnd) {
    ProgressLine line = Line();
    for (int ms = 0; ms <= 1000; ms += 10) {
        now = ProgressLine::Clock::time_point(std::chrono::milliseconds(ms));
        line.Refresh();
    }
    ASSERT_EQ(written.size(), 6u);  // at 500, 600, ... 1000 ms
    EXPECT_EQ(written[0], "\r\x1b[KSearching: 2 files found, last in /music/rock/");
    line.Finish();
    EXPECT_EQ(written.back(), "\r\x1b[K");
}

// A console without escape sequences: back to the start of the line and
// blanks over whatever the last drawing left, to the end of the line.
TEST_F(Progress, WithoutEscapesBlanksCoverTheOldText) {
    ProgressLine line(
        status, [this](std::string_view text) { written.emplace_back(text); }, 30, [this] { return now; }, false);
    now = ProgressLine::Clock::time_point(1s);
    line.Refresh();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], "\rSearching: 2 files found, las");
    status = {0, ""};
    now += 1s;
    line.Refresh();
    EXPECT_EQ(written[1], "\rSearching: 0 files found" + std::string(5, ' '));  // to the 29th column
    line.Finish();
    EXPECT_EQ(written[2], "\r" + std::string(29, ' ') + "\r");
    for (const auto& text : written) EXPECT_EQ(text.find('\x1b'), std::string::npos);
}

TEST_F(Progress, FitsOneTerminalLine) {
    ProgressLine line = Line(19);
    now = ProgressLine::Clock::time_point(1s);
    line.Refresh();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], "\r\x1b[KSearching: 2 files");  // one column left free for the cursor
}

// Only matches advance Value and call Refresh; a long search that matches
// nothing must show the line all the same.
TEST_F(Progress, ShowsItselfWhileASearchFindsNothing) {
    testsupport::TempTree tree({"A/", "B/", "C/x.txt"});
    tree.MapDrive('P');
    ProgressLine line(
        status, [this](std::string_view text) { written.emplace_back(text); }, 80,
        [this] { return now += 300ms; });
    status = {};
    colFiles files;
    files.LoadFiles(tree.Windows() + "*.nothing", true, &line);
    EXPECT_EQ(files.Count(), 0);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written[0], "\r\x1b[KSearching: 0 files found");
}

TEST(TerminalSafe, ShowsControlsAsQuestionMarksAndCutsByCharacters) {
    const struct {
        std::string text;
        std::size_t columns;
        std::string shown;
    } cases[] = {
        {"plain", 80, "plain"},
        {"esc\x1b[2Jx", 80, "esc?[2Jx"},
        {"c1\xc2\x9bx", 80, "c1?x"},
        {"bad\xff", 80, "bad?"},
        {"caf\xc3\xa9s", 4, "caf\xc3\xa9"},
        {"\xe6\x97\xa5\xe6\x9c\xac", 1, "\xe6\x97\xa5"},
    };
    for (const auto& c : cases) EXPECT_EQ(cli::TerminalSafe(c.text, c.columns), c.shown) << c.text;
}

}  // namespace
