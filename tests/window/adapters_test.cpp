#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QHelpEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolTip>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ui/qt/ListView.h"
#include "ui/qt/ProgressBar.h"
#include "ui/qt/RepaintThrottle.h"
#include "ui/qt/StatusBar.h"
#include "ui/Twips.h"

namespace {

using namespace std::chrono_literals;

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// ---- Progress bar -------------------------------------------------------------

TEST(ProgressBar, StartsEmptyOfAHundred) {
    QWidget holder;
    ui::ProgressBar bar(&holder);
    EXPECT_EQ(bar.Min(), 0.0F);
    EXPECT_EQ(bar.Max(), 100.0F);
    EXPECT_EQ(bar.Value(), 0.0);
    EXPECT_EQ(bar.widget()->maximum(), 100);
}

TEST(ProgressBar, RefusesAValueOutsideItsRangeAndKeepsTheLastGoodOne) {
    QWidget holder;
    ui::ProgressBar bar(&holder);
    bar.Max(10);
    bar.Value(10);
    for (const double bad : {10.5, -1.0, 1e40, std::nan(""), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(bar.Value(bad), ui::InvalidPropertyValue);
        EXPECT_EQ(bar.Value(), 10.0);
    }
}

TEST(ProgressBar, TheRangeMustStayOpenAndTheValueFollowsIt) {
    QWidget holder;
    ui::ProgressBar bar(&holder);
    bar.Value(50);
    EXPECT_THROW(bar.Max(0), ui::InvalidPropertyValue);     // not above Min
    EXPECT_THROW(bar.Min(100), ui::InvalidPropertyValue);   // not below Max
    bar.Max(20);                                            // below the value: the value follows
    EXPECT_EQ(bar.Value(), 20.0);
    bar.Min(5);
    bar.Max(6);
    EXPECT_EQ(bar.Value(), 6.0);
    EXPECT_EQ(bar.Min(), 5.0F);
}

TEST(ProgressBar, HoldsSinglePrecisionValues) {
    QWidget holder;
    ui::ProgressBar bar(&holder);
    bar.Max(1e9);
    bar.Value(16777217.0);  // not representable in float
    EXPECT_EQ(bar.Value(), 16777216.0);
}

TEST(ProgressBar, IsAProgressSinkWhoseRefusalsTheCallerCanSkip) {
    QWidget holder;
    ui::ProgressBar bar(&holder);
    IProgressSink& sink = bar;
    sink.Min(0);
    sink.Value(0);
    sink.Max(3);
    int refused = 0;
    for (int step = 0; step < 5; ++step) {
        try {
            sink.Value(sink.Value() + 1);
        } catch (const std::exception&) {
            ++refused;
        }
        sink.Refresh();
    }
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(sink.Value(), 3.0);
    QApplication::processEvents();
    EXPECT_EQ(bar.widget()->value(), 3);
    EXPECT_EQ(bar.widget()->maximum(), 3);
}

// ---- Repaint throttle ---------------------------------------------------------

struct FakeClock {
    std::chrono::steady_clock::time_point now{std::chrono::steady_clock::time_point{} + 1h};
    ui::RepaintThrottle::Clock clock() {
        return [this] { return now; };
    }
};

TEST(RepaintThrottle, PaintsAtOnceButAtMostOncePerFrameAndAlwaysTheLastState) {
    QWidget widget;
    widget.show();
    QApplication::processEvents();
    PaintCounter paints(&widget);
    FakeClock clock;
    int state = 0;
    int shown = 0;
    ui::RepaintThrottle throttle(&widget, [&] { shown = state; }, clock.clock());

    state = 1;
    throttle.Refresh();
    EXPECT_EQ(paints.count, 1);  // at once, without the event loop
    EXPECT_EQ(shown, 1);

    for (state = 2; state <= 100; ++state) {
        clock.now += 1ms;  // 100 refreshes within 100 ms
        throttle.Refresh();
    }
    EXPECT_GE(paints.count, 5);
    EXPECT_LE(paints.count, 8);  // about 60 a second

    state = 101;
    throttle.Changed();  // no refresh for the last state
    QApplication::processEvents();
    EXPECT_EQ(shown, 101);
}

// The queued sync, then the paint it asks for, which the loop takes next.
void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// A change shown by a Refresh before the event loop ran is not painted a
// second time; a change after it still is.
TEST(RepaintThrottle, AStateShownAtRefreshIsNotPaintedAgain) {
    QWidget widget;
    widget.show();
    QApplication::processEvents();
    PaintCounter paints(&widget);
    FakeClock clock;
    int state = 1;
    int shown = 0;
    ui::RepaintThrottle throttle(&widget, [&] { shown = state; }, clock.clock());

    throttle.Changed();
    throttle.Refresh();
    Settle();
    EXPECT_EQ(paints.count, 1);
    EXPECT_EQ(shown, 1);

    state = 2;
    throttle.Changed();
    Settle();
    EXPECT_EQ(paints.count, 2);
    EXPECT_EQ(shown, 2);
}

TEST(RepaintThrottle, AQueuedSyncIsDroppedWithItsThrottle) {
    QWidget widget;
    int syncs = 0;
    {
        ui::RepaintThrottle throttle(&widget, [&] { ++syncs; });
        throttle.Changed();
    }
    QApplication::processEvents();
    EXPECT_EQ(syncs, 0);
}

// ---- Status bar ---------------------------------------------------------------

TEST(StatusBar, ShowsItsSimpleTextAtRefreshAndTellsEveryText) {
    QWidget holder;
    holder.show();
    ui::StatusBar bar(&holder);
    bar.widget()->show();
    std::vector<std::string> texts;
    bar.SetTextObserver([&](const std::string& text) { texts.push_back(text); });

    bar.SimpleText("one");
    bar.Refresh();
    EXPECT_EQ(bar.widget()->currentMessage(), "one");
    bar.SimpleText("two");
    bar.SimpleText("three");  // no refresh: shown when the event loop runs
    QApplication::processEvents();
    EXPECT_EQ(bar.widget()->currentMessage(), "three");
    EXPECT_EQ(texts, (std::vector<std::string>{"one", "two", "three"}));
}

TEST(StatusBar, KeepsBytesThatAreNotValidText) {
    QWidget holder;
    ui::StatusBar bar(&holder);
    const std::string bytes = "x\xFF\xFEy";
    bar.SimpleText(bytes);
    bar.Refresh();
    EXPECT_EQ(bar.SimpleText(), bytes);
    EXPECT_TRUE(bar.widget()->currentMessage().startsWith('x'));
}

// The bar's tooltip as the user reads it.
std::string TipOf(const ui::StatusBar& bar) {
    QTextDocument shown;
    shown.setHtml(bar.widget()->toolTip());
    return shown.toPlainText().toStdString();
}

// A text the bar cuts (in a narrow window, or a long message at the first
// size) shows whole in the tooltip, above the bar's own tooltip lines; a
// text that fits adds nothing.
TEST(StatusBar, ATextTheBarCutsShowsWholeInTheTooltip) {
    QWidget holder;
    holder.resize(2000, 100);
    holder.show();
    ui::StatusBar bar(&holder);
    bar.widget()->show();
    const double tpp = 1440.0 / bar.widget()->logicalDpiX();
    const std::string text =
        "Cannot search file://server/share: the address names another computer; only this computer's folders can "
        "be searched.";
    bar.SimpleText(text);
    bar.Refresh();
    const std::string folders = "/srv/a b: Permission denied\n/srv/<b>c</b>: Permission denied";
    for (const bool withFolders : {false, true}) {
        SCOPED_TRACE(withFolders);
        bar.ToolTipText(withFolders ? folders : "");
        bar.Move(0, 0, static_cast<float>(1900 * tpp), static_cast<float>(20 * tpp));
        EXPECT_FALSE(bar.TextCut());
        EXPECT_EQ(TipOf(bar), withFolders ? folders : "");
        bar.Move(0, 0, static_cast<float>(300 * tpp), static_cast<float>(20 * tpp));  // narrower than the text
        EXPECT_TRUE(bar.TextCut());
        EXPECT_EQ(TipOf(bar), withFolders ? text + "\n" + folders : text);
    }
    bar.SimpleText("Found 2 files in 0 second(s).");
    bar.Move(0, 0, static_cast<float>(1900 * tpp), static_cast<float>(20 * tpp));
    QApplication::processEvents();
    EXPECT_EQ(TipOf(bar), folders);  // a new text that fits drops the old one from the tip
}

// The tooltip shown: one folder a line, as wide as the line, never broken
// in the middle of a line ("Permission / denied").
TEST(StatusBar, TheTooltipKeepsEachFolderOnOneLine) {
    QWidget holder;
    holder.resize(600, 100);
    holder.show();
    ui::StatusBar bar(&holder);
    bar.widget()->setGeometry(0, 70, 600, 30);
    bar.widget()->show();
    const QString first = QStringLiteral("/home/me/Music/a folder with a long name/and deeper: Permission denied");
    const QString second = QStringLiteral("/home/me/x: Input/output error");
    bar.ToolTipText((first + u'\n' + second).toStdString());
    const QPoint at(5, 5);
    QHelpEvent help(QEvent::ToolTip, at, bar.widget()->mapToGlobal(at));
    QApplication::sendEvent(bar.widget(), &help);
    ASSERT_TRUE(QToolTip::isVisible());
    const QLabel* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible()) tip = qobject_cast<QLabel*>(widget);
    ASSERT_NE(tip, nullptr);
    const QFontMetrics metrics(tip->font());
    EXPECT_GE(tip->width(), metrics.horizontalAdvance(first));
    EXPECT_LT(tip->height(), 3 * metrics.lineSpacing());  // two lines, not more
    QToolTip::hideText();
}

// ---- List view ----------------------------------------------------------------

class ListViewTest : public ::testing::Test {
protected:
    ListViewTest() : grid(&holder) {
        grid.AddColumn("A", "First", 1440, Qt::AlignLeft);
        grid.AddColumn("B", "Second", 1440, Qt::AlignLeft);
        grid.AddColumn("C", "Size", 1440, Qt::AlignRight);
    }
    QString Shown(int row, int column) {
        return grid.model()->data(grid.model()->index(row, column)).toString();
    }
    QWidget holder;
    ui::ListView grid;
};

TEST_F(ListViewTest, RowsByKeyTextAndPositionWithTheirCells) {
    auto& items = grid.ListItems();
    items.Add("KEY1", "a.mp3");
    items(items.Count()).ListSubItems().Add(std::string("Z:\\m\\"));
    items(items.Count()).ListSubItems().Add(std::int64_t{42});
    items.Add("KEY2", "b.mp3");

    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items(1).Key(), "KEY1");
    EXPECT_EQ(items(1).Text(), "a.mp3");
    EXPECT_EQ(items(1).ListSubItems().Count(), 2);
    EXPECT_EQ(std::get<std::int64_t>(items(1).ListSubItems().Item(2)), 42);
    EXPECT_EQ(items(2).ListSubItems().Count(), 0);

    QApplication::processEvents();  // rows reach the view when the loop runs
    ASSERT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(Shown(0, 0), "a.mp3");
    EXPECT_EQ(Shown(0, 1), "Z:\\m\\");
    EXPECT_EQ(Shown(0, 2), "42");
    EXPECT_EQ(Shown(1, 2), "");
    EXPECT_EQ(grid.model()->data(grid.model()->index(0, 2), Qt::TextAlignmentRole).toInt(),
              static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
}

TEST_F(ListViewTest, CellsOfAShownRowReachTheView) {
    grid.ListItems().Add("K", "x");
    QApplication::processEvents();
    grid.ListItems()(1).ListSubItems().Add(std::string("later"));
    EXPECT_EQ(Shown(0, 1), "later");
}

TEST_F(ListViewTest, RefusesATakenKeyAndPositionsOutsideTheRows) {
    auto& items = grid.ListItems();
    items.Add("KEY1", "a");
    EXPECT_THROW(items.Add("KEY1", "b"), ui::ListViewError);
    EXPECT_EQ(items.Count(), 1);
    EXPECT_THROW(items(0), ui::ListViewError);
    EXPECT_THROW(items(2), ui::ListViewError);
    EXPECT_THROW(items(1).ListSubItems().Item(1), ui::ListViewError);
    items.Add("", "no key");
    items.Add("", "no key either");
    EXPECT_EQ(items.Count(), 3);
}

// Keys "KEY" and the row's number are not stored but still taken; a text
// cell equal to the one above it is held once yet reads as its own.
TEST_F(ListViewTest, NumberedKeysAndSharedTextsReadAsGiven) {
    auto& items = grid.ListItems();
    items.Add("KEY2", "a");   // stored: not row 1's number
    EXPECT_THROW(items.Add("KEY2", "b"), ui::ListViewError);  // row 2's own number, taken
    items.Add("KEY02", "b");  // not the number as written
    items.Add("KEY3", "c");   // numbered
    EXPECT_THROW(items.Add("KEY3", "d"), ui::ListViewError);
    items.Add("", "d");
    const std::vector<std::string> folders = {"Z:\\m\\", "Z:\\m\\", "Z:\\n\\", "Z:\\m\\"};
    for (int i = 1; i <= 4; ++i) {
        items(i).ListSubItems().Add(folders[static_cast<std::size_t>(i - 1)]);
        items(i).ListSubItems().Add(std::int64_t{-i});
        items(i).ListSubItems().Add(ui::DateCell{-109205.5});
    }
    items(1).ListSubItems().Add(std::string());  // beyond the columns: the row moves
    items(1).ListSubItems().Add(std::string(70'000, 'x'));  // longer than a block of texts

    ASSERT_EQ(items.Count(), 4);
    const std::vector<std::string> keys = {"KEY2", "KEY02", "KEY3", ""};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items(i).Key(), keys[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(std::get<std::string>(items(i).ListSubItems().Item(1)), folders[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(std::get<std::int64_t>(items(i).ListSubItems().Item(2)), -i);
        EXPECT_EQ(std::get<ui::DateCell>(items(i).ListSubItems().Item(3)).value, -109205.5);
    }
    EXPECT_EQ(items(1).ListSubItems().Count(), 5);
    EXPECT_EQ(std::get<std::string>(items(1).ListSubItems().Item(4)), "");
    EXPECT_EQ(std::get<std::string>(items(1).ListSubItems().Item(5)).size(), 70'000U);
    EXPECT_EQ(items(2).ListSubItems().Count(), 3);
    EXPECT_EQ(items(4).Text(), "d");
}

TEST_F(ListViewTest, ClearEmptiesTheGridAndFreesTheKeys) {
    auto& items = grid.ListItems();
    items.Add("KEY1", "a");
    QApplication::processEvents();
    items.Add("KEY2", "b");  // not yet shown
    items.Clear();
    EXPECT_EQ(items.Count(), 0);
    EXPECT_EQ(grid.model()->rowCount(), 0);
    QApplication::processEvents();
    EXPECT_EQ(grid.model()->rowCount(), 0);
    items.Add("KEY1", "again");
    EXPECT_EQ(items(1).Text(), "again");
}

TEST_F(ListViewTest, HoldsAMillionRows) {
    holder.show();
    auto& items = grid.ListItems();
    for (int i = 1; i <= 1'000'000; ++i) {
        items.Add("KEY" + std::to_string(i), "f");
        items(i).ListSubItems().Add(std::int64_t{i});
    }
    QApplication::processEvents();
    EXPECT_EQ(grid.model()->rowCount(), 1'000'000);
    EXPECT_EQ(items(1'000'000).Key(), "KEY1000000");
    EXPECT_EQ(Shown(999'999, 1), "1000000");
    grid.widget()->scrollToBottom();
    QApplication::processEvents();
    items.Clear();
    EXPECT_EQ(grid.model()->rowCount(), 0);
}

TEST_F(ListViewTest, MoveTakesTwipsAndANegativeSizeAsZero) {
    const double tpp = 1440.0 / grid.widget()->logicalDpiX();
    grid.Move(0, 1905, 8940, 5285);
    EXPECT_EQ(grid.widget()->geometry(),
              QRect(0, ui::ToPixels(1905, tpp), ui::ToPixels(8940, tpp), ui::ToPixels(5285, tpp)));
    grid.Move(0, 1905, 8940, -300);
    EXPECT_EQ(grid.widget()->height(), 0);
    EXPECT_EQ(grid.widget()->width(), ui::ToPixels(8940, tpp));
}

}  // namespace
