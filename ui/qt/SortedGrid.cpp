#include "ui/qt/SortedGrid.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

#include "ui/GridOrder.h"

namespace ui {


SortedGrid::SortedGrid(QTableView* view, ListViewModel* model) : QAbstractProxyModel(view), view_(view), model_(model) {
    setSourceModel(model);
    Forward();
    view->setModel(this);
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view->setSortingEnabled(true);
}

// The rows only ever grow at the end or go all at once, and cells change
// in place: those are the changes passed on.
void SortedGrid::Forward() {
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        order_.clear();
        position_.clear();
        endResetModel();
        ShowCollectionOrder();
    });
    connect(model_, &QAbstractItemModel::rowsAboutToBeInserted, this, [this](const QModelIndex&, int first, int last) {
        beginInsertRows(QModelIndex(), first, last);
    });
    connect(model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { SourceRowsInserted(first, last); });
    connect(model_, &QAbstractItemModel::columnsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertColumns(QModelIndex(), first, last); });
    connect(model_, &QAbstractItemModel::columnsInserted, this, [this] { endInsertColumns(); });
    connect(model_, &QAbstractItemModel::dataChanged, this, &SortedGrid::SourceDataChanged);
    connect(model_, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
}

void SortedGrid::ShowCollectionOrder() { view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder); }

// Rows added to a sorted view go at its end, as they were appended.
void SortedGrid::SourceRowsInserted(int first, int last) {
    if (!order_.empty()) {
        for (int row = first; row <= last; ++row) {
            position_.push_back(static_cast<std::uint32_t>(order_.size()));
            order_.push_back(static_cast<std::uint32_t>(row));
        }
    }
    endInsertRows();
}

void SortedGrid::SourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        emit dataChanged(mapFromSource(model_->index(row, topLeft.column())),
                         mapFromSource(model_->index(row, bottomRight.column())));
}

QModelIndex SortedGrid::mapToSource(const QModelIndex& proxyIndex) const {
    if (!proxyIndex.isValid()) return {};
    const int row = order_.empty() ? proxyIndex.row() : static_cast<int>(order_[static_cast<std::size_t>(proxyIndex.row())]);
    return model_->index(row, proxyIndex.column());
}

QModelIndex SortedGrid::mapFromSource(const QModelIndex& sourceIndex) const {
    if (!sourceIndex.isValid()) return {};
    const int row =
        position_.empty() ? sourceIndex.row() : static_cast<int>(position_[static_cast<std::size_t>(sourceIndex.row())]);
    return index(row, sourceIndex.column());
}

QModelIndex SortedGrid::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return {};
    return createIndex(row, column);
}

QModelIndex SortedGrid::parent(const QModelIndex&) const { return {}; }

int SortedGrid::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : model_->rowCount(); }

int SortedGrid::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : model_->columnCount(); }

// A column out of range (the view's "no sort") is the collection's order.
void SortedGrid::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount()) {
        if (!order_.empty()) Reorder({});
        return;
    }
    Reorder(SortedOrder(*model_, static_cast<std::size_t>(column), order == Qt::DescendingOrder));
}

// Selection and current row follow their files to the new positions.
void SortedGrid::Reorder(std::vector<std::uint32_t> order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList sources;
    sources.reserve(before.size());
    for (const QModelIndex& index : before) sources.push_back(mapToSource(index));
    order_ = std::move(order);
    position_.assign(order_.size(), 0);
    for (std::size_t at = 0; at < order_.size(); ++at) position_[order_[at]] = static_cast<std::uint32_t>(at);
    QModelIndexList after;
    after.reserve(sources.size());
    for (const QModelIndex& source : sources) after.push_back(mapFromSource(source));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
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

// Columns are never moved, so headers come straight from the model. A first
// click sorts up, as file managers do; the next one reverses.
QVariant SortedGrid::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::InitialSortOrderRole) return static_cast<int>(Qt::AscendingOrder);
    return model_->headerData(section, orientation, role);
}

Qt::ItemFlags SortedGrid::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = QAbstractProxyModel::flags(index);
    return index.isValid() ? base | Qt::ItemIsDragEnabled : base;
}

QStringList SortedGrid::mimeTypes() const { return {QStringLiteral("text/uri-list"), QStringLiteral("text/plain")}; }

QMimeData* SortedGrid::mimeData(const QModelIndexList& indexes) const {
    return mimeMaker_ ? mimeMaker_(SourceRows(indexes)) : nullptr;
}

// Copy only: a move would ask the view to remove the rows it dragged out.
Qt::DropActions SortedGrid::supportedDragActions() const { return Qt::CopyAction | Qt::LinkAction; }

}  // namespace ui
