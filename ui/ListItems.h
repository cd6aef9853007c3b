// The rows of a report grid and how the window reaches them: ListItems
// (Clear, Add by key and text, Count, a row by position from 1) and each
// row's further cells through ListSubItems (Add appends the next cell).
// Rows are plain structs in a vector, no control per row, so a grid can hold
// a million rows; a front end hears of changes through the hooks and shows
// the rows however its list view does.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/CellValue.h"
#include "ui/KeyIndex.h"

namespace ui {

// A key that is taken, or a position that holds no row.
class ListViewError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ListRows {
public:
    struct Row {
        std::string key;
        std::string text;               // the first column
        std::vector<CellValue> cells;   // the further columns, in order
    };

    virtual ~ListRows() = default;

    // Appends a row; a key already in use throws ListViewError. Returns
    // its offset.
    std::size_t AddRow(std::string key, std::string text);
    void AddCell(std::size_t row, CellValue value);
    void Clear();
    std::size_t RowCount() const { return rows_.size(); }
    const Row& RowAt(std::size_t offset) const { return rows_[offset]; }
    // Room for this many further cells in each new row.
    void CellsPerRow(std::size_t count) { cellsPerRow_ = count; }

protected:
    virtual void RowAdded(std::size_t) {}
    // Cell 1 is the row's second column.
    virtual void CellAdded(std::size_t, std::size_t) {}
    virtual void BeforeClear() {}
    virtual void AfterClear() {}

private:
    std::vector<Row> rows_;
    KeyIndex keys_;
    std::size_t cellsPerRow_ = 0;
};

class ListSubItemCollection {
public:
    ListSubItemCollection(ListRows* rows, std::size_t row) : rows_(rows), row_(row) {}
    // Appends the row's next cell.
    void Add(CellValue value) { rows_->AddCell(row_, std::move(value)); }
    std::int32_t Count() const { return static_cast<std::int32_t>(rows_->RowAt(row_).cells.size()); }
    // The cell at position 1 to Count; ListViewError otherwise.
    const CellValue& Item(std::int32_t position) const;

private:
    ListRows* rows_;
    std::size_t row_;
};

class ListItem {
public:
    ListItem(ListRows* rows, std::size_t row) : rows_(rows), row_(row) {}
    const std::string& Key() const { return rows_->RowAt(row_).key; }
    const std::string& Text() const { return rows_->RowAt(row_).text; }
    ListSubItemCollection ListSubItems() const { return {rows_, row_}; }

private:
    ListRows* rows_;
    std::size_t row_;
};

class ListItemCollection {
public:
    explicit ListItemCollection(ListRows* rows) : rows_(rows) {}
    void Clear() { rows_->Clear(); }
    // Appends a row; a key in use throws ListViewError.
    ListItem Add(const std::string& key, const std::string& text) { return {rows_, rows_->AddRow(key, text)}; }
    std::int32_t Count() const { return static_cast<std::int32_t>(rows_->RowCount()); }
    // The row at position 1 to Count; ListViewError otherwise.
    ListItem operator()(std::int32_t position) const;

private:
    ListRows* rows_;
};

}  // namespace ui
