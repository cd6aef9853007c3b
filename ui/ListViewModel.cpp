#include "ui/ListViewModel.h"

#include <QMetaObject>
#include <limits>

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
}

std::size_t ListViewModel::AddRow(std::string key, std::string text) {
    if (rows_.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw ListViewError("the grid is full");
    const auto offset = static_cast<std::uint32_t>(rows_.size());
    rows_.push_back(Row{std::move(key), std::move(text), {}});
    const std::string& stored = rows_.back().key;
    if (!stored.empty() &&
        !keys_.Insert(stored, offset, [this](std::uint32_t row) -> const std::string& { return rows_[row].key; })) {
        const std::string taken = stored;
        rows_.pop_back();
        throw ListViewError("Key is not unique in collection: " + taken);
    }
    // Room for the further columns at once, rather than growing cell by cell.
    if (columns_.size() > 1) rows_.back().cells.reserve(columns_.size() - 1);
    if (!publishQueued_) {
        publishQueued_ = true;
        QMetaObject::invokeMethod(this, &ListViewModel::Publish, Qt::QueuedConnection);
    }
    return rows_.size() - 1;
}

void ListViewModel::AddCell(std::size_t row, CellValue value) {
    Row& target = rows_.at(row);
    target.cells.push_back(std::move(value));
    const int column = static_cast<int>(target.cells.size());
    if (static_cast<int>(row) < published_ && column < columnCount()) {
        const QModelIndex cell = index(static_cast<int>(row), column);
        emit dataChanged(cell, cell);
    }
}

void ListViewModel::Clear() {
    beginResetModel();
    rows_.clear();
    rows_.shrink_to_fit();
    keys_.Clear();
    published_ = 0;
    endResetModel();
}

void ListViewModel::Publish() {
    publishQueued_ = false;
    const int count = static_cast<int>(rows_.size());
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
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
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
