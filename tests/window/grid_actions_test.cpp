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
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempTree.h"
#include "ui/qt/CellToolTip.h"
#include "ui/qt/GridActions.h"
#include "ui/qt/GridExport.h"
#include "ui/qt/frmTestFileSearch.h"

namespace {

// What the grid would ask of the desktop.
struct Requests {
    std::vector<QUrl> opened;
    std::vector<QUrl> shown;
    bool fileManager = true;
    bool openerWorks = true;
};

class RecordingDesktop : public ui::DesktopServices {
public:
    explicit RecordingDesktop(Requests& requests) : requests_(requests) {}
    bool OpenUrl(const QUrl& url) override {
        requests_.opened.push_back(url);
        return requests_.openerWorks;
    }
    bool HasFileManager() override { return requests_.fileManager; }
    bool ShowItems(const QUrl& file) override {
        requests_.shown.push_back(file);
        return true;
    }

private:
    Requests& requests_;
};

time_t Epoch(int year, int month, int day) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    return timegm(&parts);
}

// The window after a recursive search of a small tree on drive T:, its
// desktop replaced by a recorder. Collection order: S/b.mp3, a.mp3, C.mp3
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
        window.gridActions().UseDesktop(std::make_unique<RecordingDesktop>(requests));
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
    QTreeView* View() { return window.listFiles().widget(); }
    QHeaderView* Header() { return View()->header(); }
    // The names in the order the view shows them.
    QStringList Shown() {
        QStringList names;
        for (int row = 0; row < View()->model()->rowCount(); ++row)
            names << View()->model()->index(row, 0).data().toString();
        return names;
    }
    // Keys and first cells as the grid's ListItems give them.
    QStringList Items() {
        QStringList items;
        auto& list = window.listFiles().ListItems();
        for (int i = 1; i <= list.Count(); ++i)
            items << QString::fromStdString(list(i).Key() + "=" + list(i).Text());
        return items;
    }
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
    std::string Status() { return window.sbMain().SimpleText(); }

    testsupport::TempTree tree;
    std::string drive = tree.MapDrive('T');
    Requests requests;
    frmTestFileSearch window;
};

TEST_F(GridActionsTest, HeaderClicksSortTheViewByValueAndReverseKeepingTheItems) {
    const QStringList items = Items();
    ASSERT_EQ(Shown(), (QStringList{"b.mp3", "a.mp3", "C.mp3"}));
    EXPECT_EQ(Header()->sortIndicatorSection(), -1);
    struct Case {
        int column;
        QStringList ascending;
    };
    const Case cases[] = {
        {0, {"a.mp3", "b.mp3", "C.mp3"}},  // without regard to case
        {1, {"a.mp3", "C.mp3", "b.mp3"}},  // T:\ before T:\S\, then in collection order
        {2, {"b.mp3", "C.mp3", "a.mp3"}},  // 9, 10, 100: not as texts
        {3, {"b.mp3", "a.mp3", "C.mp3"}},  // 1999, 2001, 2010: not as texts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        ClickHeader(c.column);
        EXPECT_EQ(Shown(), c.ascending);
        EXPECT_EQ(Header()->sortIndicatorSection(), c.column);
        ClickHeader(c.column);
        QStringList descending = c.ascending;
        std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(Shown(), descending);
        EXPECT_EQ(Items(), items);  // the grid's rows, keys and positions stay
    }
    ClickHeader(4);  // the creation dates: the same second or ascending
    auto* model = window.listFiles().model();
    std::vector<double> created;
    for (int row = 0; row < 3; ++row) {
        const QModelIndex source =
            static_cast<QAbstractProxyModel*>(View()->model())->mapToSource(View()->model()->index(row, 0));
        created.push_back(std::get<ui::DateCell>(model->RowAt(static_cast<std::size_t>(source.row())).cells[3]).value);
    }
    EXPECT_TRUE(std::is_sorted(created.begin(), created.end()));

    Search("*.mp3");
    EXPECT_EQ(Shown(), (QStringList{"b.mp3", "a.mp3", "C.mp3"}));
    EXPECT_EQ(Header()->sortIndicatorSection(), -1);
    EXPECT_EQ(Items(), items);
}

TEST_F(GridActionsTest, CopyPutsPathsAndUrlsOnTheClipboardInViewOrder) {
    ClickHeader(0);  // a, b, C
    Select({2, 0});
    QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text().toStdString(), Host("a.mp3") + "\n" + Host("C.mp3"));
    EXPECT_EQ(copied->data("text/uri-list"), Url("a.mp3") + "\r\n" + Url("C.mp3") + "\r\n");

    Select({1});
    QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "Filename\tFilePath\tFileSize\tLast Updated\tCreated");
    const QStringList cells = lines[1].split('\t');
    ASSERT_EQ(cells.size(), 5);
    EXPECT_EQ(cells[0], "b.mp3");
    EXPECT_EQ(cells[1].toStdString(), Host("S/"));
    EXPECT_EQ(cells[2], "9");
    EXPECT_EQ(cells[3], "1999-12-03T00:00:00Z");
    EXPECT_TRUE(cells[4].endsWith('Z'));
    EXPECT_EQ(lines[2], "");
}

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

    // Open hands each over as the same URL: never a bare name an opener
    // could read as an option or split at its blanks.
    window.gridActions().OpenAction()->trigger();
    ASSERT_EQ(requests.opened.size(), 7U);
    for (const std::string& name : odd) {
        SCOPED_TRACE(name);
        EXPECT_NE(std::find_if(requests.opened.begin(), requests.opened.end(),
                               [&](const QUrl& url) { return url.toEncoded() == Url("odd/" + name); }),
                  requests.opened.end());
    }
}

TEST_F(GridActionsTest, OpenAndShowInFolderSendTheFileUrlOrItsFolder) {
    // A double-click as the system delivers it: press, release, double-click.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, RowCenter(1));
    QTest::mouseDClick(View()->viewport(), Qt::LeftButton, {}, RowCenter(1));
    ASSERT_EQ(requests.opened.size(), 1U);
    EXPECT_EQ(requests.opened[0].toEncoded(), Url("a.mp3"));

    Select({0, 2});
    QTest::keyClick(View(), Qt::Key_Return);
    ASSERT_EQ(requests.opened.size(), 3U);
    EXPECT_EQ(requests.opened[1].toEncoded(), Url("S/b.mp3"));
    EXPECT_EQ(requests.opened[2].toEncoded(), Url("C.mp3"));

    // The current row only, with the file selected where a file manager answers.
    QTest::keyClick(View(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(requests.shown.size(), 1U);
    EXPECT_EQ(requests.shown[0].toEncoded(), Url("S/b.mp3"));
    requests.fileManager = false;
    window.gridActions().ShowAction()->trigger();
    ASSERT_EQ(requests.opened.size(), 4U);
    EXPECT_EQ(requests.opened[3].toEncoded(), Url("S/"));
    EXPECT_EQ(Status().rfind("Found 3 files", 0), 0U) << Status();  // nothing failed, nothing said
}

TEST_F(GridActionsTest, AVanishedFileOrARefusingDesktopIsOneLineInTheStatusBar) {
    std::filesystem::remove(tree.path("a.mp3"));
    std::filesystem::remove(tree.path("C.mp3"));
    View()->selectAll();
    window.gridActions().OpenAction()->trigger();
    EXPECT_EQ(requests.opened.size(), 1U);  // b.mp3 only
    EXPECT_EQ(Status(), "Cannot open \"a.mp3\": it no longer exists. 1 more could not be opened.");

    Select({1});
    window.gridActions().ShowAction()->trigger();
    EXPECT_TRUE(requests.shown.empty());
    EXPECT_EQ(Status(), "Cannot show \"a.mp3\": it no longer exists.");

    requests.openerWorks = false;
    requests.fileManager = false;
    Select({0});
    window.gridActions().OpenAction()->trigger();
    EXPECT_EQ(Status(), "Cannot open \"b.mp3\": the desktop found no application to open it.");
    window.gridActions().ShowAction()->trigger();
    EXPECT_EQ(Status(), "Cannot show \"b.mp3\": the desktop did not open its folder.");
}

TEST_F(GridActionsTest, ContextMenuOverARowListsEveryActionWithItsShortcutAndSorts) {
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

    // Sorting from the keyboard: as a header click, again reverses.
    QTest::keyClick(View(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(Shown(), (QStringList{"b.mp3", "C.mp3", "a.mp3"}));
    QTest::keyClick(View(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(Shown(), (QStringList{"a.mp3", "C.mp3", "b.mp3"}));
    EXPECT_EQ(Header()->sortIndicatorSection(), 2);
    EXPECT_EQ(Header()->sortIndicatorOrder(), Qt::DescendingOrder);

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
