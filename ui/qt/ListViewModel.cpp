#include "ui/qt/ListViewModel.h"

#include <QMetaObject>

#include "ui/qt/CellText.h"

namespace ui {

namespace {

// Views of this Qt version read the alignment role as an int.
QVariant AlignmentOf(const ListViewModel::Column& column) {
    return static_cast<int>((column.alignment | Qt::AlignVCenter).toInt());
}

}  // namespace

void ListViewModel::AddColumn(Column column) {
    const int at = static_cast<int>(columns_.size());
    beginInsertColumns(QModelIndex(), at, at);
    columns_.push_back(std::move(column));
    endInsertColumns();
    CellsPerRow(columns_.size() - 1);
}

void ListViewModel::RowAdded(std::size_t) {
    if (!publishQueued_) {
        publishQueued_ = true;
        QMetaObject::invokeMethod(this, &ListViewModel::Publish, Qt::QueuedConnection);
    }
}

void ListViewModel::CellAdded(std::size_t row, std::size_t cell) {
    const int column = static_cast<int>(cell);
    if (static_cast<int>(row) < published_ && column < columnCount()) {
        const QModelIndex changed = index(static_cast<int>(row), column);
        emit dataChanged(changed, changed);
    }
}

void ListViewModel::AfterClear() {
    published_ = 0;
    endResetModel();
}

void ListViewModel::Publish() {
    publishQueued_ = false;
    const int count = static_cast<int>(RowCount());
    if (count <= published_) return;
    beginInsertRows(QModelIndex(), published_, count - 1);
    published_ = count;
    endInsertRows();
}

int ListViewModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : published_; }

int ListViewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= published_) return {};
    const auto column = static_cast<std::size_t>(index.column());
    if (role == Qt::TextAlignmentRole) return AlignmentOf(columns_[column]);
    if (role != Qt::DisplayRole) return {};
    const Row row = RowAt(static_cast<std::size_t>(index.row()));
    if (column == 0) return FromLocal(row.text);
    if (column > row.cells.size()) return QString();
    return CellText(row.cells[column - 1]);
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const Column& column = columns_[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) return column.header;
    if (role == Qt::TextAlignmentRole) return AlignmentOf(column);
    return {};
}

}  // namespace ui
