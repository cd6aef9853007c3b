#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QTextDocument>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/HostPaths.h"
#include "tests/support/TempTree.h"
#include "tests/window/SearchFront.h"
#include "ui/qt/CellToolTip.h"
#include "ui/qt/frmTestFileSearch.h"

namespace testsupport {

namespace {

// The host paths of a text/uri-list, each URL's bytes decoded as they are.
std::vector<std::string> FilesOf(const QMimeData* mime) {
    std::vector<std::string> files;
    if (mime == nullptr) return files;
    for (QByteArray line : mime->data("text/uri-list").split('\n')) {
        line = line.trimmed();
        if (line.startsWith("file://")) files.push_back(QByteArray::fromPercentEncoding(line.mid(7)).toStdString());
    }
    return files;
}

}  // namespace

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
        auto* model = View()->model();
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
    std::string StatusToolTip() override {
        QTextDocument shown;
        shown.setHtml(window.sbMain().widget()->toolTip());
        return shown.toPlainText().toStdString();
    }
    std::string PatternText() override { return window.txtFileSpec()->text().toStdString(); }
    void PostUserInput() override {
        // Keys reach the window, which hands them to the control with the focus.
        window.txtFileSpec()->setFocus();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(window.windowHandle(), new QKeyEvent(type, Qt::Key_Z, Qt::NoModifier, "z"));
        const QPointF at(5, 5);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QCoreApplication::postEvent(window.cmdSearch(), new QMouseEvent(type, at, window.cmdSearch()->mapToGlobal(at),
                                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        }
    }
    void AskRepaint() override {
        paints.painted = false;
        window.lblTitle()->update();
    }
    bool Repainted() override { return paints.painted; }
    void ProcessEvents() override { QApplication::processEvents(); }
    ui::IListView& listFiles() override { return window.listFiles(); }
    ui::IProgressBar& pbMain() override { return window.pbMain(); }
    ui::IStatusBar& sbMain() override { return window.sbMain(); }
    const colFiles* cFiles() override { return window.cFiles(); }

    void UseDesktop(std::unique_ptr<ui::DesktopServices> desktop) override {
        window.gridActions().UseDesktop(std::move(desktop));
    }
    void ClickHeader(int section) override {
        QHeaderView* header = View()->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    ui::GridSort SortShown() override {
        const QHeaderView* header = View()->horizontalHeader();
        if (header->sortIndicatorSection() < 0) return {};
        return {header->sortIndicatorSection(), header->sortIndicatorOrder() == Qt::DescendingOrder};
    }
    std::vector<std::size_t> ShownOffsets() override {
        std::vector<std::size_t> offsets;
        auto* proxy = static_cast<QAbstractProxyModel*>(View()->model());
        for (int row = 0; row < proxy->rowCount(); ++row)
            offsets.push_back(static_cast<std::size_t>(proxy->mapToSource(proxy->index(row, 0)).row()));
        return offsets;
    }
    void Select(const std::vector<int>& rows) override {
        View()->clearSelection();
        for (int row : rows)
            View()->selectionModel()->select(View()->model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        View()->selectionModel()->setCurrentIndex(View()->model()->index(rows.front(), 0),
                                                  QItemSelectionModel::NoUpdate);
        View()->setFocus();
    }
    void SelectAll() override {
        View()->selectAll();
        View()->setFocus();
    }
    // As the system delivers it: press, release, double-click.
    void DoubleClick(int row) override {
        const QPoint at = View()->visualRect(View()->model()->index(row, 0)).center();
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(View()->viewport(), Qt::LeftButton, {}, at);
    }
    void PressKey(char key, int modifiers) override {
        Qt::KeyboardModifiers held;
        if ((modifiers & kCtrl) != 0) held |= Qt::ControlModifier;
        if ((modifiers & kShift) != 0) held |= Qt::ShiftModifier;
        QTest::keyClick(View(), key == '\r' ? Qt::Key_Return : static_cast<Qt::Key>(key), held);
    }
    std::string LineEnd() override { return "\n"; }
    Transfer Copied() override {
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        return {mime != nullptr ? mime->text().toStdString() : "", FilesOf(mime)};
    }
    Transfer Dragged() override {
        QAbstractItemModel* model = View()->model();
        std::unique_ptr<QMimeData> mime(model->mimeData(View()->selectionModel()->selectedIndexes()));
        const Qt::DropActions actions = model->supportedDragActions();
        const bool draggable = (model->flags(model->index(0, 0)) & Qt::ItemIsDragEnabled) != 0;
        return {mime != nullptr ? mime->text().toStdString() : "", FilesOf(mime.get()),
                draggable && actions.testFlag(Qt::CopyAction), draggable && actions.testFlag(Qt::LinkAction),
                actions.testFlag(Qt::MoveAction)};
    }
    // What the grid's delegate decides for the cell; the tip it then shows is
    // checked in grid_actions_test.cpp.
    std::string TipAt(int row, int column) override {
        auto* tips = qobject_cast<ui::CellToolTip*>(View()->itemDelegate());
        const QModelIndex index = View()->model()->index(row, column);
        QStyleOptionViewItem option;
        option.initFrom(View()->viewport());
        option.widget = View();
        option.rect = View()->visualRect(index);
        return tips != nullptr && tips->IsCutOff(option, index) ? index.data().toString().toStdString() : "";
    }

    QTableView* View() { return window.listFiles().widget(); }
    frmTestFileSearch window;

private:
    struct PaintWatch : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) painted = true;
            return false;
        }
        bool painted = false;
    } paints;
    bool watching = [this] {
        window.lblTitle()->installEventFilter(&paints);
        return true;
    }();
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

// A folder whose name begins or ends with blanks is searched as typed; a
// Linux path with blanks around is searched without them.
TEST_F(QtSearchCommand, BlanksAreKeptWhereTheFolderHasThem) {
    tree.Add(" edge /x.mp3");
    const QString root = QString::fromStdString(tree.root().string());
    {
        InFolder inTree(tree.root());
        Search(" edge ", "*.mp3", false);
    }
    ASSERT_EQ(window.listFiles().ListItems().Count(), 1) << window.sbMain().SimpleText();
    EXPECT_TRUE(Cell(0, 1).endsWith(" edge /")) << Cell(0, 1).toStdString();

    Search(" " + root + "/S1\t", "*.mp3", false);
    ASSERT_EQ(window.listFiles().ListItems().Count(), 1) << window.sbMain().SimpleText();
    EXPECT_EQ(Cell(0, 1), root + "/S1/");
}

// D: is the home folder: without one there is nothing to search, and the
// window says so in the system's words.
TEST_F(QtSearchCommand, TheHomeDriveWithoutAHomeFolderSaysSo) {
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    setenv("HOME", tree.path("gone").c_str(), 1);
    platform::ResetMappings();
    frmTestFileSearch fresh;
    QTest::mouseClick(fresh.cmdSearch(), Qt::LeftButton);
    setenv("HOME", home.c_str(), 1);
    platform::ResetMappings();
    EXPECT_EQ(fresh.sbMain().SimpleText(), "Cannot search D:\\: No such file or directory.");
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
// says so (the rows of the search before stay), instead of the same text below Z:.
TEST_F(QtSearchCommand, LinuxFoldersOnNoDriveAreSearchedNowhere) {
    platform::MapDrive('Z', tree.path("S1").string());
    Search(QString::fromStdString(tree.root().string() + "/S1/T"), "*", false);
    ASSERT_EQ(window.listFiles().ListItems().Count(), 1);
    EXPECT_EQ(Cell(0, 0), "d.MP3");
    Search("/T", "*", false);  // Z:\T exists, /T does not
    EXPECT_EQ(window.listFiles().ListItems().Count(), 1);
    EXPECT_EQ(window.sbMain().SimpleText(), "Cannot search /T: no drive holds it.");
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
