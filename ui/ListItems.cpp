#include "ui/ListItems.h"

#include <limits>

namespace ui {

namespace {

void CheckPosition(std::int32_t position, std::size_t count) {
    if (position < 1 || static_cast<std::size_t>(position) > count)
        throw ListViewError("Index out of bounds: " + std::to_string(position));
}

}  // namespace

std::size_t ListRows::AddRow(std::string key, std::string text) {
    if (rows_.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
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
    rows_.back().cells.reserve(cellsPerRow_);
    RowAdded(offset);
    return offset;
}

void ListRows::AddCell(std::size_t row, CellValue value) {
    Row& target = rows_.at(row);
    target.cells.push_back(std::move(value));
    CellAdded(row, target.cells.size());
}

void ListRows::Clear() {
    BeforeClear();
    rows_.clear();
    rows_.shrink_to_fit();
    keys_.Clear();
    AfterClear();
}

const CellValue& ListSubItemCollection::Item(std::int32_t position) const {
    const auto& cells = rows_->RowAt(row_).cells;
    CheckPosition(position, cells.size());
    return cells[static_cast<std::size_t>(position - 1)];
}

ListItem ListItemCollection::operator()(std::int32_t position) const {
    CheckPosition(position, rows_->RowCount());
    return {rows_, static_cast<std::size_t>(position - 1)};
}

}  // namespace ui
