#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QWidget>

#include <algorithm>
#include <numeric>
#include <random>

#include "platform/runtime/CaseFold.h"
#include "ui/qt/ListView.h"
#include "ui/qt/SortedGrid.h"

namespace {

// A bare grid of name and size columns behind the sort view, watched by Qt's
// model tester, which aborts on any inconsistent signal or index.
class SortedGridTest : public ::testing::Test {
protected:
    SortedGridTest() {
        grid.AddColumn("NAME", "Name", 1440, Qt::AlignLeft);
        grid.AddColumn("SIZE", "Size", 1440, Qt::AlignRight);
        for (const auto& [name, size] : {std::pair{"b", 30}, {"A", 10}, {"c", 20}}) Add(name, size);
        QApplication::processEvents();
    }
    void Add(const std::string& name, std::int64_t size) {
        grid.ListItems().Add("", name).ListSubItems().Add(size);
    }
    QStringList Shown() {
        QStringList names;
        for (int row = 0; row < sorted->rowCount(); ++row) names << sorted->index(row, 0).data().toString();
        return names;
    }

    QWidget holder;
    ui::ListView grid{&holder};
    ui::SortedGrid* sorted = new ui::SortedGrid(grid.widget(), grid.model());
    QAbstractItemModelTester tester{sorted, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(SortedGridTest, SelectionFollowsItsRowsAndLateRowsAndCellsReachTheView) {
    QTableView* view = grid.widget();
    view->selectionModel()->select(sorted->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->sortByColumn(1, Qt::DescendingOrder);
    EXPECT_EQ(Shown(), (QStringList{"b", "c", "A"}));
    EXPECT_EQ(sorted->SourceRows(view->selectionModel()->selectedRows()), std::vector<std::size_t>{2});  // still "c"

    // Rows appended to a sorted view come after it; a cell filled later
    // repaints where its row is shown.
    Add("a0", 99);
    grid.ListItems().Add("", "late");
    QApplication::processEvents();
    EXPECT_EQ(Shown(), (QStringList{"b", "c", "A", "a0", "late"}));
    QSignalSpy changed(sorted, &QAbstractItemModel::dataChanged);
    grid.ListItems()(5).ListSubItems().Add(std::int64_t{1});
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>(), sorted->index(4, 1));

    view->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(Shown(), (QStringList{"A", "a0", "b", "c", "late"}));
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    EXPECT_EQ(Shown(), (QStringList{"b", "A", "c", "a0", "late"}));
    grid.ListItems().Clear();
    EXPECT_EQ(sorted->rowCount(), 0);
}

// Texts sort as the folder listing orders names, whatever beginning they
// share and however long they are; equal texts keep their order.
TEST_F(SortedGridTest, TextsSortInTheListingOrder) {
    grid.ListItems().Clear();
    std::mt19937 random(11);
    std::vector<std::string> names = {"dir/a", "dir/Ab", "DIR/b", "dir/aB", "dir/ab", "dir/ab", "dir/"};
    for (int i = 0; i < 300; ++i) {
        std::string name = (i % 3 == 0) ? "Dir/" : "dir/";
        for (int n = static_cast<int>(random() % 16); n > 0; --n) name += "aAbB_.~\xC3\x9C"[random() % 9];
        names.push_back(name);
    }
    for (const std::string& name : names) Add(name, 0);
    QApplication::processEvents();
    std::vector<std::size_t> expected(names.size());
    std::iota(expected.begin(), expected.end(), 0U);
    std::stable_sort(expected.begin(), expected.end(),
                     [&](std::size_t a, std::size_t b) { return rt::ListedBefore(names[a], names[b]); });

    grid.widget()->sortByColumn(0, Qt::AscendingOrder);
    QModelIndexList rows;
    for (int row = 0; row < sorted->rowCount(); ++row) rows << sorted->index(row, 0);
    EXPECT_EQ(sorted->SourceRows(rows), expected);
}

}  // namespace
