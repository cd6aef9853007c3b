#include "ui/ListItems.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>

namespace ui {

namespace {

constexpr std::size_t kTextBlock = 64 * 1024;
constexpr std::size_t kLength = sizeof(std::uint32_t);

void CheckPosition(std::int32_t position, std::size_t count) {
    if (position < 1 || static_cast<std::size_t>(position) > count)
        throw ListViewError("Index out of bounds: " + std::to_string(position));
}

// "KEY" and the number, as the window numbers its rows.
// n when the key is "KEY" and n as written by to_chars (no sign, no
// leading zero), else 0.
std::size_t KeyNumber(std::string_view key) {
    if (key.size() < 4 || !key.starts_with("KEY") || key[3] == '0') return 0;
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(key.data() + 3, key.data() + key.size(), number);
    return error == std::errc() && end == key.data() + key.size() ? number : 0;
}

std::uint64_t ToBits(TextStore::Ref ref) { return (std::uint64_t{ref.block} << 32) | ref.at; }

TextStore::Ref ToRef(std::uint64_t bits) {
    return {static_cast<std::uint32_t>(bits >> 32), static_cast<std::uint32_t>(bits)};
}

}  // namespace

TextStore::Ref TextStore::Add(std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max() - kLength) throw ListViewError("the text is too long");
    const std::size_t need = kLength + text.size();
    if (blocks_.empty() || room_ - used_ < need) {
        room_ = std::max(kTextBlock, need);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(room_));
        used_ = 0;
    }
    char* at = blocks_.back().get() + used_;
    const auto size = static_cast<std::uint32_t>(text.size());
    std::memcpy(at, &size, kLength);
    if (!text.empty()) std::memcpy(at + kLength, text.data(), text.size());
    const Ref ref{static_cast<std::uint32_t>(blocks_.size() - 1), static_cast<std::uint32_t>(used_)};
    used_ += need;
    return ref;
}

std::string_view TextStore::Get(Ref ref) const {
    const char* at = blocks_[ref.block].get() + ref.at;
    std::uint32_t size = 0;
    std::memcpy(&size, at, kLength);
    return {at + kLength, size};
}

void TextStore::Clear() {
    blocks_.clear();
    blocks_.shrink_to_fit();
    used_ = room_ = 0;
}

std::size_t ListRows::AddRow(std::string_view key, std::string_view text) {
    if (rows_.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw ListViewError("the grid is full");
    const auto offset = static_cast<std::uint32_t>(rows_.size());
    const std::size_t number = KeyNumber(key);
    // A row's own number is neither stored nor indexed: the row's place says it.
    const bool numbered = number == std::size_t{offset} + 1;
    const auto keyOf = [this](std::uint32_t row) { return KeyAt(row); };
    if (!key.empty() && (NamesNumberedRow(number) || (numbered && keys_.Contains(key, keyOf)))) KeyInUse(key);
    Slot slot;
    slot.key.block = kNumberedKey;
    if (!numbered) slot.key = texts_.Add(key);
    slot.text = texts_.Add(text);
    // Room for the further columns at once, rather than moving cell by cell.
    slot.firstCell = static_cast<std::uint32_t>(kinds_.size());
    slot.cellRoom = static_cast<std::uint16_t>(std::min<std::size_t>(cellsPerRow_, 0xFFFF));
    for (std::size_t i = 0; i < slot.cellRoom; ++i) {
        kinds_.push_back(kNone);
        values_.push_back(0);
    }
    rows_.push_back(slot);
    if (!key.empty() && !numbered && !keys_.Insert(key, offset, keyOf)) {
        rows_.pop_back();
        KeyInUse(key);
    }
    RowAdded(offset);
    return offset;
}

void ListRows::AddCell(std::size_t row, const CellValue& value) {
    if (row >= rows_.size()) throw ListViewError("no row at offset " + std::to_string(row));
    Slot& slot = rows_[row];
    if (slot.cellCount == 0xFFFF) throw ListViewError("the row is full");
    if (slot.cellCount == slot.cellRoom) {
        // A cell beyond the row's room (cells added to an earlier row, or more
        // than the columns): the row's cells move to the end, with room to spare.
        const auto first = static_cast<std::uint32_t>(kinds_.size());
        const std::size_t room = std::min<std::size_t>(std::max<std::size_t>(4, std::size_t{slot.cellRoom} * 2), 0xFFFF);
        for (std::size_t i = 0; i < room; ++i) {
            kinds_.push_back(i < slot.cellCount ? kinds_[slot.firstCell + i] : std::uint8_t{kNone});
            values_.push_back(i < slot.cellCount ? values_[slot.firstCell + i] : 0);
        }
        slot.firstCell = first;
        slot.cellRoom = static_cast<std::uint16_t>(room);
    }
    const std::size_t cell = slot.cellCount;
    const std::size_t at = slot.firstCell + cell;
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (lastText_.size() <= cell) {
            lastText_.resize(cell + 1);
            hasLastText_.resize(cell + 1);
        }
        if (!hasLastText_[cell] || texts_.Get(lastText_[cell]) != *text) {
            lastText_[cell] = texts_.Add(*text);
            hasLastText_[cell] = true;
        }
        kinds_[at] = kText;
        values_[at] = ToBits(lastText_[cell]);
    } else if (const auto* number = std::get_if<std::int64_t>(&value)) {
        kinds_[at] = kNumber;
        values_[at] = static_cast<std::uint64_t>(*number);
    } else {
        kinds_[at] = kDate;
        values_[at] = std::bit_cast<std::uint64_t>(std::get<DateCell>(value).value);
    }
    ++slot.cellCount;
    CellAdded(row, slot.cellCount);
}

bool ListRows::NamesNumberedRow(std::size_t number) const {
    return number > 0 && number <= rows_.size() && rows_[number - 1].key.block == kNumberedKey;
}

void ListRows::KeyInUse(std::string_view key) {
    throw ListViewError("Key is not unique in collection: " + std::string(key));
}

std::string ListRows::KeyAt(std::size_t offset) const {
    const Slot& slot = rows_[offset];
    if (slot.key.block == kNumberedKey) return "KEY" + std::to_string(offset + 1);
    return std::string(texts_.Get(slot.key));
}

CellView ListRows::CellAt(std::size_t offset, std::size_t cell) const {
    const std::size_t at = rows_[offset].firstCell + cell;
    const std::uint64_t bits = values_[at];
    switch (kinds_[at]) {
        case kText: return texts_.Get(ToRef(bits));
        case kNumber: return static_cast<std::int64_t>(bits);
        default: return DateCell{std::bit_cast<double>(bits)};
    }
}

void ListRows::Clear() {
    BeforeClear();
    rows_.clear();
    kinds_.clear();
    values_.clear();
    texts_.Clear();
    lastText_.clear();
    hasLastText_.clear();
    keys_.Clear();
    AfterClear();
}

CellValue ListSubItemCollection::Item(std::int32_t position) const {
    const auto cells = rows_->RowAt(row_).cells;
    CheckPosition(position, cells.size());
    const CellView cell = cells[static_cast<std::size_t>(position - 1)];
    if (const auto* text = std::get_if<std::string_view>(&cell)) return std::string(*text);
    if (const auto* number = std::get_if<std::int64_t>(&cell)) return *number;
    return std::get<DateCell>(cell);
}

ListItem ListItemCollection::operator()(std::int32_t position) const {
    CheckPosition(position, rows_->RowCount());
    return {rows_, static_cast<std::size_t>(position - 1)};
}

}  // namespace ui
