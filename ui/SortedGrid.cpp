#include "ui/SortedGrid.h"

#include <QHeaderView>
#include <QTreeView>
#include <algorithm>
#include <variant>

#include "platform/runtime/CaseFold.h"

namespace ui {

namespace {

// Sizes and dates by value, texts as a folder listing orders names.
struct CellLess {
    bool operator()(const std::string& a, const std::string& b) const { return rt::ListedBefore(a, b); }
    bool operator()(std::int64_t a, std::int64_t b) const { return a < b; }
    bool operator()(const DateCell& a, const DateCell& b) const { return a.value < b.value; }
    template <typename A, typename B>
    bool operator()(const A&, const B&) const {
        return false;  // a column holds one kind of value
    }
};

bool CellBefore(const ListViewModel::Row& a, const ListViewModel::Row& b, int section) {
    const auto column = static_cast<std::size_t>(section);
    if (column == 0) return rt::ListedBefore(a.text, b.text);
    // A cell not filled yet sorts before every filled one.
    if (a.cells.size() < column || b.cells.size() < column) return a.cells.size() < b.cells.size();
    return std::visit(CellLess{}, a.cells[column - 1], b.cells[column - 1]);
}

}  // namespace

SortedGrid::SortedGrid(QTreeView* view, ListViewModel* model) : QSortFilterProxyModel(view), view_(view), model_(model) {
    setSourceModel(model);
    // Cells filled after a sort do not move their rows under the user.
    setDynamicSortFilter(false);
    view->setModel(this);
    view->header()->setSortIndicator(-1, Qt::AscendingOrder);
    view->setSortingEnabled(true);
    connect(model, &QAbstractItemModel::modelReset, this, &SortedGrid::ShowCollectionOrder);
}

void SortedGrid::ShowCollectionOrder() {
    view_->header()->setSortIndicator(-1, Qt::AscendingOrder);
    sort(-1);
}

std::vector<std::size_t> SortedGrid::SourceRows(QModelIndexList viewRows) const {
    std::sort(viewRows.begin(), viewRows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<std::size_t> rows;
    int last = -1;
    for (const QModelIndex& index : viewRows) {
        if (!index.isValid() || index.row() == last) continue;
        last = index.row();
        rows.push_back(static_cast<std::size_t>(mapToSource(index).row()));
    }
    return rows;
}

// A first click sorts up, as file managers do; the next one reverses.
QVariant SortedGrid::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::InitialSortOrderRole) return static_cast<int>(Qt::AscendingOrder);
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

Qt::ItemFlags SortedGrid::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = QSortFilterProxyModel::flags(index);
    return index.isValid() ? base | Qt::ItemIsDragEnabled : base;
}

QStringList SortedGrid::mimeTypes() const { return {QStringLiteral("text/uri-list"), QStringLiteral("text/plain")}; }

QMimeData* SortedGrid::mimeData(const QModelIndexList& indexes) const {
    return mimeMaker_ ? mimeMaker_(SourceRows(indexes)) : nullptr;
}

// Copy only: a move would ask the view to remove the rows it dragged out.
Qt::DropActions SortedGrid::supportedDragActions() const { return Qt::CopyAction | Qt::LinkAction; }

bool SortedGrid::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const ListViewModel::Row& a = model_->RowAt(static_cast<std::size_t>(left.row()));
    const ListViewModel::Row& b = model_->RowAt(static_cast<std::size_t>(right.row()));
    if (CellBefore(a, b, left.column())) return true;
    if (CellBefore(b, a, left.column())) return false;
    // Equal cells keep the collection's order, so a sort does not depend on
    // the one before it and the reverse order is exactly reversed.
    return left.row() < right.row();
}

}  // namespace ui
