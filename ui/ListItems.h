// The rows of a report grid and how the window reaches them: ListItems
// (Clear, Add by key and text, Count, a row by position from 1) and each
// row's further cells through ListSubItems (Add appends the next cell).
// Rows are plain records in blocks, no control per row, so a grid can hold
// a million rows; a front end hears of changes through the hooks and shows
// the rows however its list view does, reading each cell from the rows.
//
// A row costs about a hundred bytes: its texts lie one after another in
// blocks that never move, a text cell equal to the same cell of the row
// before it (a folder shared by its files) is held once, a key that is
// "KEY" and the row's number is neither stored nor indexed, and cells are
// eight bytes and a kind. Nothing grows by copying, so filling the last
// row needs no room for a second copy of the others.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/CellValue.h"
#include "ui/KeyIndex.h"

namespace ui {

// A key that is taken, or a position that holds no row.
class ListViewError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Items in blocks of 4096 that never move: appending never copies what is
// there, and an item's address holds until Clear.
template <typename T>
class BlockVector {
public:
    void push_back(const T& item) {
        if ((size_ & kMask) == 0 && (size_ >> kShift) == blocks_.size()) blocks_.push_back(std::make_unique<T[]>(kBlock));
        (*this)[size_++] = item;
    }
    void pop_back() { --size_; }
    T& operator[](std::size_t at) { return blocks_[at >> kShift][at & kMask]; }
    const T& operator[](std::size_t at) const { return blocks_[at >> kShift][at & kMask]; }
    std::size_t size() const { return size_; }
    void clear() {
        blocks_.clear();
        blocks_.shrink_to_fit();
        size_ = 0;
    }

private:
    static constexpr std::size_t kShift = 12;
    static constexpr std::size_t kBlock = std::size_t{1} << kShift;
    static constexpr std::size_t kMask = kBlock - 1;
    std::vector<std::unique_ptr<T[]>> blocks_;
    std::size_t size_ = 0;
};

// Texts one after another, each behind its length, in blocks of 64 KiB
// (a longer text gets a block of its own). A text is reached by 8 bytes.
class TextStore {
public:
    struct Ref {
        std::uint32_t block = 0;
        std::uint32_t at = 0;
    };
    Ref Add(std::string_view text);
    std::string_view Get(Ref ref) const;
    void Clear();

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = 0;  // of the last block
    std::size_t room_ = 0;  // the last block's size
};

class ListRows {
public:
    // The further cells of a row, read one by one.
    class Cells {
    public:
        Cells(const ListRows& rows, std::size_t row) : rows_(&rows), row_(row) {}
        std::size_t size() const { return rows_->rows_[row_].cellCount; }
        CellView operator[](std::size_t cell) const { return rows_->CellAt(row_, cell); }

    private:
        const ListRows* rows_;
        std::size_t row_;
    };
    // A row as read: its first column and its further cells, views of the
    // rows' own store, valid until Clear.
    struct Row {
        std::string_view text;
        Cells cells;
    };

    virtual ~ListRows() = default;

    // Appends a row; a key already in use throws ListViewError. Returns
    // its offset.
    std::size_t AddRow(std::string_view key, std::string_view text);
    void AddCell(std::size_t row, const CellValue& value);
    void Clear();
    std::size_t RowCount() const { return rows_.size(); }
    Row RowAt(std::size_t offset) const { return {texts_.Get(rows_[offset].text), Cells(*this, offset)}; }
    std::string KeyAt(std::size_t offset) const;
    // Cell 0 is the row's second column; cell < the row's cells.size().
    CellView CellAt(std::size_t offset, std::size_t cell) const;
    // Room for this many further cells in each new row.
    void CellsPerRow(std::size_t count) { cellsPerRow_ = count; }

protected:
    virtual void RowAdded(std::size_t) {}
    // Cell 1 is the row's second column.
    virtual void CellAdded(std::size_t, std::size_t) {}
    virtual void BeforeClear() {}
    virtual void AfterClear() {}

private:
    struct Slot {
        TextStore::Ref key;
        TextStore::Ref text;
        std::uint32_t firstCell = 0;  // in kinds_ and values_
        std::uint16_t cellCount = 0;
        std::uint16_t cellRoom = 0;   // slots reserved from firstCell on
    };
    // In place of a key's Ref: the key is "KEY" and the row's offset + 1.
    static constexpr std::uint32_t kNumberedKey = 0xFFFFFFFF;
    // Whether row `number` (from 1) is there and its key is its number.
    bool NamesNumberedRow(std::size_t number) const;
    [[noreturn]] static void KeyInUse(std::string_view key);
    // A cell's kind: 0 for a slot not filled, else CellView's index + 1.
    enum Kind : std::uint8_t { kNone, kText, kNumber, kDate };

    BlockVector<Slot> rows_;
    BlockVector<std::uint8_t> kinds_;
    BlockVector<std::uint64_t> values_;  // a number, a date's bits or a text's Ref
    TextStore texts_;
    // The last text put in each cell position, which the next row's equal
    // text shares.
    std::vector<TextStore::Ref> lastText_;
    std::vector<bool> hasLastText_;
    KeyIndex keys_;
    std::size_t cellsPerRow_ = 0;
};

class ListSubItemCollection {
public:
    ListSubItemCollection(ListRows* rows, std::size_t row) : rows_(rows), row_(row) {}
    // Appends the row's next cell.
    void Add(const CellValue& value) { rows_->AddCell(row_, value); }
    std::int32_t Count() const { return static_cast<std::int32_t>(rows_->RowAt(row_).cells.size()); }
    // The cell at position 1 to Count; ListViewError otherwise.
    CellValue Item(std::int32_t position) const;

private:
    ListRows* rows_;
    std::size_t row_;
};

class ListItem {
public:
    ListItem(ListRows* rows, std::size_t row) : rows_(rows), row_(row) {}
    std::string Key() const { return rows_->KeyAt(row_); }
    std::string Text() const { return std::string(rows_->RowAt(row_).text); }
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
