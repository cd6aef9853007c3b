#include "ui/qt/GridActions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "ui/qt/ListView.h"
#include "ui/qt/SortedGrid.h"
#include "ui/qt/StatusBar.h"

namespace ui {

namespace {

// Columns of the model's further cells, after the folder.
constexpr std::size_t kSizeCell = 1;
constexpr std::size_t kModifiedCell = 2;
constexpr std::size_t kCreatedCell = 3;

template <typename Value>
const Value* CellAt(const ListViewModel::Row& row, std::size_t cell) {
    return cell < row.cells.size() ? std::get_if<Value>(&row.cells[cell]) : nullptr;
}

rt::Date DateAt(const ListViewModel::Row& row, std::size_t cell) {
    const auto* date = CellAt<DateCell>(row, cell);
    return date != nullptr ? date->value : 0;
}

bool Exists(const std::string& hostPath) {
    std::error_code error;
    return std::filesystem::exists(hostPath, error);
}

QUrl UrlOf(std::string_view hostPath) { return QUrl::fromEncoded(QByteArray::fromStdString(FileUrl(hostPath))); }

// "name": why, for the status bar.
std::string Failure(const ExportRow& file, const std::string& why) {
    const std::string_view path = file.hostPath;
    return "\"" + std::string(path.substr(HostFolderOf(path).size())) + "\": " + why;
}

}  // namespace

GridActions::GridActions(ListView& grid, SortedGrid& sorted, StatusBar& status, FileOfRow fileOfRow)
    : QObject(grid.widget()),
      view_(grid.widget()),
      model_(grid.model()),
      sorted_(sorted),
      status_(status),
      fileOfRow_(std::move(fileOfRow)),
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
        OpenRows(sorted_.SourceRows({index}));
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
    const QHeaderView* header = view_->header();
    const bool up = header->sortIndicatorSection() == column && header->sortIndicatorOrder() == Qt::AscendingOrder;
    view_->sortByColumn(column, up ? Qt::DescendingOrder : Qt::AscendingOrder);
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

std::vector<ExportRow> GridActions::Files(const std::vector<std::size_t>& rows) const {
    std::vector<ExportRow> files;
    for (const std::size_t offset : rows) {
        const std::string name = offset < model_->RowCount() ? fileOfRow_(offset) : std::string();
        if (name.empty()) continue;
        const ListViewModel::Row& row = model_->RowAt(offset);
        const auto* size = CellAt<std::int64_t>(row, kSizeCell);
        files.push_back({HostPathOf(name), size != nullptr ? *size : 0, DateAt(row, kModifiedCell),
                         DateAt(row, kCreatedCell)});
    }
    return files;
}

std::vector<std::string> GridActions::Headers() const {
    std::vector<std::string> headers;
    for (int column = 0; column < model_->columnCount(); ++column)
        headers.push_back(ToLocal(model_->headerData(column, Qt::Horizontal).toString()));
    return headers;
}

QMimeData* GridActions::MakeMime(const std::vector<std::size_t>& rows) const {
    const std::vector<ExportRow> files = Files(rows);
    if (files.empty()) return nullptr;
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("text/uri-list"), QByteArray::fromStdString(UriList(files)));
    mime->setText(FromLocal(PathLines(files)));
    return mime;
}

void GridActions::Copy() {
    if (QMimeData* mime = MakeMime(SelectedRows())) QApplication::clipboard()->setMimeData(mime);
}

void GridActions::CopyTable() {
    const std::vector<ExportRow> files = Files(SelectedRows());
    if (files.empty()) return;
    auto* mime = new QMimeData;
    mime->setText(FromLocal(TableText(Headers(), files)));
    QApplication::clipboard()->setMimeData(mime);
}

void GridActions::Open() { OpenRows(SelectedRows()); }

void GridActions::OpenRows(const std::vector<std::size_t>& rows) {
    std::vector<std::string> failures;
    for (const ExportRow& file : Files(rows)) {
        if (!Exists(file.hostPath))
            failures.push_back(Failure(file, "it no longer exists."));
        else if (!Desktop().OpenUrl(UrlOf(file.hostPath)))
            failures.push_back(Failure(file, "the desktop found no application to open it."));
    }
    Report("Cannot open ", failures);
}

// The current row, or the first selected one when the current row is not
// selected: one folder window, however many rows are selected.
void GridActions::ShowInFolder() {
    const QModelIndex current = view_->currentIndex();
    const bool currentSelected = current.isValid() && view_->selectionModel()->isRowSelected(current.row());
    const std::vector<ExportRow> files = Files(currentSelected ? sorted_.SourceRows({current}) : SelectedRows());
    if (!files.empty()) Show(files.front());
}

void GridActions::Show(const ExportRow& file) {
    if (!Exists(file.hostPath)) return Report("Cannot show ", {Failure(file, "it no longer exists.")});
    if (Desktop().HasFileManager() && Desktop().ShowItems(UrlOf(file.hostPath))) return;
    if (!Desktop().OpenUrl(UrlOf(HostFolderOf(file.hostPath))))
        Report("Cannot show ", {Failure(file, "the desktop did not open its folder.")});
}

// One line however many rows failed: the first, and how many more.
void GridActions::Report(const std::string& what, const std::vector<std::string>& failures) {
    if (failures.empty()) return;
    std::string text = what + failures.front();
    if (failures.size() > 1) text += " " + std::to_string(failures.size() - 1) + " more could not be opened.";
    status_.SimpleText(text);
}

}  // namespace ui
