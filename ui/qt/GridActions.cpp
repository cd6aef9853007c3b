#include "ui/qt/GridActions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QTableView>
#include <algorithm>

#include "ui/GridOrder.h"
#include "ui/qt/DesktopServices.h"
#include "ui/qt/ListView.h"
#include "ui/qt/SortedGrid.h"
#include "ui/qt/StatusBar.h"

namespace ui {


GridActions::GridActions(ListView& grid, SortedGrid& sorted, StatusBar& status, FileOfRow fileOfRow)
    : QObject(grid.widget()),
      view_(grid.widget()),
      model_(grid.model()),
      sorted_(sorted),
      commands_(*model_, status, std::move(fileOfRow), [this]() -> DesktopServices& { return Desktop(); }),
      menu_(new QMenu(view_)) {
    open_ = MakeAction(menu_, tr("&Open"), {Qt::Key_Return, Qt::Key_Enter}, [this] { Open(); });
    show_ = MakeAction(menu_, tr("Show in &Folder"), {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter},
                       [this] { ShowInFolder(); });
    menu_->addSeparator();
    copy_ = MakeAction(menu_, tr("&Copy"), QKeySequence::keyBindings(QKeySequence::Copy), [this] { Copy(); });
    copyTable_ =
        MakeAction(menu_, tr("Copy as &Table"), {Qt::CTRL | Qt::SHIFT | Qt::Key_C}, [this] { CopyTable(); });
    MakeSortMenu();

    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setDragEnabled(true);
    view_->setDragDropMode(QAbstractItemView::DragOnly);
    view_->setDefaultDropAction(Qt::CopyAction);
    sorted_.SetMimeMaker([this](const std::vector<std::size_t>& rows) { return MakeMime(rows); });
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this, &GridActions::ShowMenu);
    connect(view_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        commands_.Open(sorted_.SourceRows({index}));
    });
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &GridActions::UpdateEnabled);
    connect(menu_, &QMenu::aboutToShow, this, &GridActions::UpdateEnabled);
    UpdateEnabled();
}

GridActions::~GridActions() = default;

QAction* GridActions::MakeAction(QMenu* menu, const QString& text, const QList<QKeySequence>& keys,
                                 const std::function<void()>& run) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, run);
    view_->addAction(action);
    menu->addAction(action);
    return action;
}

// Ctrl+1 to Ctrl+9 for the columns, in their order.
void GridActions::MakeSortMenu() {
    menu_->addSeparator();
    sortMenu_ = menu_->addMenu(tr("&Sort By"));
    for (int column = 0; column < std::min(model_->columnCount(), 9); ++column) {
        const QString header = model_->headerData(column, Qt::Horizontal).toString();
        MakeAction(sortMenu_, header, {QKeySequence(Qt::CTRL | (Qt::Key_1 + column))}, [this, column] {
            SortBy(column);
        });
    }
}

void GridActions::SortBy(int column) {
    const QHeaderView* header = view_->horizontalHeader();
    const GridSort next = NextSort({header->sortIndicatorSection(), header->sortIndicatorOrder() == Qt::DescendingOrder},
                                   column);
    view_->sortByColumn(column, next.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Made at first use, so that the window does not reach for the session bus
// before anyone asks for the desktop.
DesktopServices& GridActions::Desktop() {
    if (!desktop_) desktop_ = std::make_unique<SystemDesktop>();
    return *desktop_;
}

void GridActions::UpdateEnabled() {
    const bool any = view_->selectionModel() != nullptr && view_->selectionModel()->hasSelection();
    for (QAction* action : {open_, show_, copy_, copyTable_}) action->setEnabled(any);
}

// Over the row clicked; from the keyboard's menu key, or a click beside the
// rows, under the current row, as long as something is selected.
void GridActions::ShowMenu(const QPoint& at) {
    QPoint where = at;
    if (!view_->indexAt(at).isValid()) {
        if (!view_->selectionModel()->hasSelection()) return;
        where = view_->visualRect(view_->currentIndex()).bottomLeft();
    }
    menu_->popup(view_->viewport()->mapToGlobal(where));
}

std::vector<std::size_t> GridActions::SelectedRows() const {
    return sorted_.SourceRows(view_->selectionModel()->selectedRows());
}

std::vector<std::string> GridActions::Headers() const {
    std::vector<std::string> headers;
    for (int column = 0; column < model_->columnCount(); ++column)
        headers.push_back(ToLocal(model_->headerData(column, Qt::Horizontal).toString()));
    return headers;
}

namespace {

// The files as programs take them, and their paths as text.
QMimeData* MimeOf(const std::vector<ExportRow>& files) {
    if (files.empty()) return nullptr;
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("text/uri-list"), QByteArray::fromStdString(UriList(files)));
    mime->setText(FromLocal(PathLines(files)));
    return mime;
}

}  // namespace

QMimeData* GridActions::MakeMime(const std::vector<std::size_t>& rows) const { return MimeOf(commands_.Files(rows)); }

// A drag's forms, and the one file managers of GNOME's family paste from:
// they read no other.
void GridActions::Copy() {
    const std::vector<ExportRow> files = commands_.Files(SelectedRows());
    QMimeData* mime = MimeOf(files);
    if (mime == nullptr) return;
    mime->setData(QStringLiteral("x-special/gnome-copied-files"), QByteArray::fromStdString(CopiedFilesList(files)));
    QApplication::clipboard()->setMimeData(mime);
}

void GridActions::CopyTable() {
    const std::vector<ExportRow> files = commands_.Files(SelectedRows());
    if (files.empty()) return;
    auto* mime = new QMimeData;
    mime->setText(FromLocal(TableText(Headers(), files)));
    QApplication::clipboard()->setMimeData(mime);
}

void GridActions::Open() { commands_.Open(SelectedRows()); }

// The current row, or the first selected one when the current row is not
// selected: one folder window, however many rows are selected.
void GridActions::ShowInFolder() {
    const QModelIndex current = view_->currentIndex();
    const bool currentSelected = current.isValid() && view_->selectionModel()->isRowSelected(current.row());
    const std::vector<std::size_t> rows = currentSelected ? sorted_.SourceRows({current}) : SelectedRows();
    if (!rows.empty()) commands_.Show(rows.front());
}

}  // namespace ui
