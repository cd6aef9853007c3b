#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QAbstractProxyModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempTree.h"
#include "tests/window/SearchFront.h"
#include "ui/qt/CellToolTip.h"
#include "ui/qt/GridActions.h"
#include "ui/GridExport.h"
#include "ui/qt/frmTestFileSearch.h"

namespace {

time_t Epoch(int year, int month, int day) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    return timegm(&parts);
}

// What only the Qt window does with its results (the rest, shared by every
// front end, is in grid_test.cpp). The window after a recursive search of a
// small tree on drive T:, its desktop replaced by a recorder. Collection order: S/b.mp3, a.mp3, C.mp3
// (subfolders first); sizes and dates chosen so that their texts sort
// otherwise than their values.
class GridActionsTest : public ::testing::Test {
protected:
    GridActionsTest() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        tree.Add("a.mp3", std::string(100, 'a'));
        tree.Add("S/b.mp3", std::string(9, 'b'));
        tree.Add("C.mp3", std::string(10, 'c'));
        SetModified("a.mp3", Epoch(2001, 1, 2));
        SetModified("S/b.mp3", Epoch(1999, 12, 3));
        SetModified("C.mp3", Epoch(2010, 5, 6));
        window.gridActions().UseDesktop(std::make_unique<testsupport::RecordingDesktop>(requests));
        window.show();
        Search("*.mp3");
    }
    ~GridActionsTest() override { QLocale::setDefault(QLocale::system()); }

    void SetModified(const std::string& name, time_t when) {
        const timespec times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, tree.path(name).c_str(), times, 0), 0);
    }
    void Search(const QString& pattern) {
        window.txtPath()->setText("T:\\");
        window.txtFileSpec()->setText(pattern);
        window.chkSubDirs()->setChecked(true);
        QTest::mouseClick(window.cmdSearch(), Qt::LeftButton);
        QApplication::processEvents();
    }
    QTableView* View() { return window.listFiles().widget(); }
    QHeaderView* Header() { return View()->horizontalHeader(); }
    void ClickHeader(int section) {
        const QPoint at(Header()->sectionViewportPosition(section) + Header()->sectionSize(section) / 2,
                        Header()->height() / 2);
        QTest::mouseClick(Header()->viewport(), Qt::LeftButton, {}, at);
    }
    QPoint RowCenter(int row) { return View()->visualRect(View()->model()->index(row, 0)).center(); }
    // Selects the rows shown at these positions, the first one current.
    void Select(std::initializer_list<int> rows) {
        View()->clearSelection();
        for (int row : rows)
            View()->selectionModel()->select(View()->model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        View()->selectionModel()->setCurrentIndex(View()->model()->index(*rows.begin(), 0),
                                                  QItemSelectionModel::NoUpdate);
        View()->setFocus();
    }
    std::string Host(const std::string& name) { return tree.path(name).string(); }
    QByteArray Url(const std::string& name) { return QByteArray::fromStdString(ui::FileUrl(Host(name))); }

    testsupport::TempTree tree;
    std::string drive = tree.MapDrive('T');
    testsupport::DesktopRequests requests;
    frmTestFileSearch window;
};

TEST_F(GridActionsTest, OddNamesDragAndOpenAsFileUrlsWithTheirExactBytes) {
    const std::vector<std::string> odd = {"-rf.mp3", "it's \"q\" a b.mp3", "new\nline.mp3", "caf\xE9.mp3"};
    for (const std::string& name : odd) tree.Add("odd/" + name);
    Search("*.mp3");
    ClickHeader(0);
    View()->selectAll();
    QAbstractItemModel* model = View()->model();
    EXPECT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsDragEnabled);
    EXPECT_EQ(model->supportedDragActions() & Qt::MoveAction, 0);  // a move would remove the rows
    std::unique_ptr<QMimeData> dragged(model->mimeData(View()->selectionModel()->selectedIndexes()));
    ASSERT_NE(dragged, nullptr);
    const QList<QByteArray> urls = dragged->data("text/uri-list").split('\n');
    ASSERT_EQ(urls.size(), 8);  // seven rows, and nothing after the last line end
    for (const std::string& name : odd) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(urls.contains(Url("odd/" + name) + "\r"));
    }
    // Each URL gives back the name's bytes; only the text shows U+FFFD.
    EXPECT_EQ(QByteArray::fromPercentEncoding(Url("odd/caf\xE9.mp3")).toStdString(),
              "file://" + Host("odd/caf\xE9.mp3"));
    EXPECT_TRUE(dragged->text().contains(QString::fromUtf8("caf\xEF\xBF\xBD.mp3")));

    // Open hands each over with its exact bytes (the desktop makes the same
    // URL of it): never a bare name an opener could read as an option.
    window.gridActions().OpenAction()->trigger();
    ASSERT_EQ(requests.opened.size(), 7U);
    for (const std::string& name : odd) {
        SCOPED_TRACE(name);
        EXPECT_NE(std::find(requests.opened.begin(), requests.opened.end(), Host("odd/" + name)),
                  requests.opened.end());
    }
}

// A date shows whole in its column at the window's first size, "UTC"
// included: no cell of the two date columns is cut off.
TEST_F(GridActionsTest, DatesFitTheirColumnsAtTheFirstSize) {
    auto* tips = qobject_cast<ui::CellToolTip*>(View()->itemDelegate());
    ASSERT_NE(tips, nullptr);
    for (int row = 0; row < 3; ++row) {
        for (int column : {3, 4}) {
            const QModelIndex index = View()->model()->index(row, column);
            QStyleOptionViewItem option;
            option.initFrom(View()->viewport());
            option.widget = View();
            option.rect = View()->visualRect(index);
            EXPECT_TRUE(index.data().toString().endsWith(" UTC"));
            EXPECT_FALSE(tips->IsCutOff(option, index)) << row << " " << column;
        }
    }
}

// GNOME's file manager and its relatives paste files from their own form
// alone: Ctrl+C offers it beside the URL list and the text, in view order.
TEST_F(GridActionsTest, CopyOffersTheFilesAsGnomeFileManagersPasteThem) {
    tree.Add("odd/new\nline.mp3");
    Search("*.mp3");
    ClickHeader(0);  // a, b, C, new\nline
    Select({2, 0, 3});
    QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->data("x-special/gnome-copied-files"),
              "copy\n" + Url("a.mp3") + "\n" + Url("C.mp3") + "\n" + Url("odd/new\nline.mp3"));
    EXPECT_TRUE(mime->hasFormat("text/uri-list"));
    EXPECT_TRUE(mime->hasText());
}

TEST_F(GridActionsTest, ContextMenuOverARowListsEveryActionWithItsShortcut) {
    Select({0});
    QContextMenuEvent event(QContextMenuEvent::Mouse, RowCenter(0), View()->viewport()->mapToGlobal(RowCenter(0)));
    QApplication::sendEvent(View()->viewport(), &event);
    QMenu* menu = window.gridActions().ContextMenu();
    EXPECT_TRUE(menu->isVisible());
    const auto entries = [](QMenu* of) {
        QStringList texts;
        for (QAction* action : of->actions()) {
            if (action->isSeparator()) continue;
            texts << action->text() + " " + action->shortcut().toString();
            EXPECT_TRUE(action->isEnabled());
        }
        return texts;
    };
    EXPECT_EQ(entries(menu), (QStringList{"&Open Return", "Show in &Folder Ctrl+Return", "&Copy Ctrl+C",
                                          "Copy as &Table Ctrl+Shift+C", "&Sort By "}));
    EXPECT_EQ(entries(window.gridActions().SortMenu()),
              (QStringList{"Filename Ctrl+1", "FilePath Ctrl+2", "FileSize Ctrl+3", "Last Updated Ctrl+4",
                           "Created Ctrl+5"}));
    menu->close();

    // The keyboard's menu key points beside the rows: the menu still comes,
    // for the selection, and not without one.
    const QPoint below(5, View()->viewport()->height() - 5);
    QContextMenuEvent key(QContextMenuEvent::Keyboard, below, View()->viewport()->mapToGlobal(below));
    QApplication::sendEvent(View()->viewport(), &key);
    EXPECT_TRUE(menu->isVisible());
    menu->close();
    View()->clearSelection();
    QApplication::sendEvent(View()->viewport(), &key);
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(GridActionsTest, RowsAnnounceTheirFiveCellsToScreenReaders) {
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(View());
    ASSERT_NE(grid, nullptr);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 5);
    for (int column = 0; column < 5; ++column) {
        SCOPED_TRACE(column);
        QAccessibleInterface* cell = table->cellAt(1, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), View()->model()->index(1, column).data().toString());
        EXPECT_FALSE(cell->text(QAccessible::Name).isEmpty());
    }
}

// The grid reads as a list: typing the start of a name picks its row, and
// Tab leaves for the next control instead of stepping along the cells.
TEST_F(GridActionsTest, TypingPicksARowByNameAndTabLeavesTheGrid) {
    Search("*.mp3");
    ClickHeader(0);  // a, b, C
    Select({0});
    QTest::keyClicks(View(), "c");
    EXPECT_EQ(View()->currentIndex().row(), 2);
    const QModelIndexList selected = View()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().row(), 2);

    QTest::keyClick(View(), Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), window.cmdSearch());
}

// Every row is one line of the grid's own font high, the height a cell of
// it asks for, and follows that font when it changes.
TEST_F(GridActionsTest, RowsAreOneLineOfTheGridsFontHigh) {
    Search("*.mp3");
    const auto cellHeight = [this] {
        QStyleOptionViewItem option;
        option.initFrom(View());
        option.widget = View();
        option.font = View()->font();
        option.fontMetrics = QFontMetrics(option.font);
        return View()->itemDelegate()->sizeHint(option, View()->model()->index(0, 0)).height();
    };
    for (const int points : {0, 20}) {
        SCOPED_TRACE(points);
        if (points != 0) {
            QFont larger = View()->font();
            larger.setPointSize(points);
            View()->setFont(larger);
        }
        const int line = QFontMetrics(View()->font()).height();
        const int height = cellHeight();
        EXPECT_GE(height, line);
        EXPECT_LT(height, 2 * line);
        for (int row = 0; row < View()->model()->rowCount(); ++row) EXPECT_EQ(View()->rowHeight(row), height) << row;
    }
}

TEST_F(GridActionsTest, CutOffCellsShowTheirTextAsATipAndADividerDoubleClickFitsTheColumn) {
    const std::string longName(60, 'x');
    tree.Add(longName + ".mp3");
    Search("*.mp3");
    ClickHeader(0);  // a, b, C, then the long name
    auto* tips = qobject_cast<ui::CellToolTip*>(View()->itemDelegate());
    ASSERT_NE(tips, nullptr);
    const auto cutOff = [this, tips](int row) {
        QStyleOptionViewItem option;
        option.initFrom(View()->viewport());
        option.widget = View();
        option.rect = View()->visualRect(View()->model()->index(row, 0));
        return tips->IsCutOff(option, View()->model()->index(row, 0));
    };
    EXPECT_TRUE(cutOff(3));
    EXPECT_FALSE(cutOff(0));
    const QPoint at = RowCenter(3);
    QHelpEvent help(QEvent::ToolTip, at, View()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(View()->viewport(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), longName + ".mp3");

    const int before = Header()->sectionSize(0);
    const QPoint divider(Header()->sectionViewportPosition(0) + before - 1, Header()->height() / 2);
    QTest::mouseDClick(Header()->viewport(), Qt::LeftButton, {}, divider);
    EXPECT_GT(Header()->sectionSize(0), before);
    EXPECT_FALSE(cutOff(3));
    QToolTip::hideText();
}

}  // namespace
