#include "ui/GridOrder.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/runtime/CaseFold.h"

namespace ui {

namespace {

// A cell as it sorts, copied out of its row so that a sort of a million
// rows does not chase a pointer per comparison: numbers and dates as they
// are, texts by eight folded bytes and, for ties, the whole text. The eight
// bytes follow what every text of the column begins with (a folder column
// shares the searched folder), so that they tell the texts apart.
struct TextKey {
    std::uint64_t prefix;
    std::string_view text;
    std::size_t skip;  // the beginning that all texts share but for case
};

int Compare(const TextKey& a, const TextKey& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
    return rt::ListingCompare(a.text, b.text, std::min({a.text.size(), b.text.size(), a.skip + 8}));
}

template <typename Number>
int Compare(Number a, Number b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

template <typename Key>
struct Entry {
    bool filled;  // a cell not filled yet sorts before every filled one
    Key key;
    std::uint32_t row;
};

// Equal cells keep the collection's order, so a sort does not depend on the
// one before it, and the reverse order is exactly reversed.
template <typename Key, typename KeyOf>
std::vector<std::uint32_t> SortBy(std::size_t count, KeyOf keyOf) {
    std::vector<Entry<Key>> entries(count);
    for (std::size_t row = 0; row < count; ++row) {
        const std::optional<Key> key = keyOf(row);
        entries[row] = {key.has_value(), key.value_or(Key{}), static_cast<std::uint32_t>(row)};
    }
    std::sort(entries.begin(), entries.end(), [](const Entry<Key>& a, const Entry<Key>& b) {
        if (a.filled != b.filled) return b.filled;
        const int order = a.filled ? Compare(a.key, b.key) : 0;
        return order != 0 ? order < 0 : a.row < b.row;
    });
    std::vector<std::uint32_t> rows(count);
    for (std::size_t at = 0; at < count; ++at) rows[at] = entries[at].row;
    return rows;
}

// How many bytes all the texts begin with, equal but for case.
template <typename TextOf>
std::size_t SharedBeginning(std::size_t count, TextOf textOf) {
    std::optional<std::string_view> first;
    std::size_t shared = 0;
    for (std::size_t offset = 0; offset < count; ++offset) {
        const std::optional<std::string_view> text = textOf(offset);
        if (!text) continue;
        if (!first) {
            first = text;
            shared = text->size();
            continue;
        }
        std::size_t i = 0;
        while (i < shared && i < text->size() && rt::FoldAscii((*text)[i]) == rt::FoldAscii((*first)[i])) ++i;
        shared = i;
    }
    return shared;
}

// The value at a column: the row's text first, then its further cells.
template <typename Value>
std::optional<Value> ValueAt(const ListRows::Row& row, std::size_t column) {
    if (column == 0) {
        if constexpr (std::is_same_v<Value, std::string_view>) return row.text;
        return std::nullopt;
    }
    if (column > row.cells.size()) return std::nullopt;
    const CellView cell = row.cells[column - 1];
    const auto* value = std::get_if<Value>(&cell);
    return value != nullptr ? std::optional(*value) : std::nullopt;
}

}  // namespace

GridSort NextSort(GridSort now, int column) {
    return {column, now.column == column && !now.descending};
}

std::vector<std::uint32_t> SortedOrder(const ListRows& all, std::size_t column, bool descending) {
    const std::size_t count = all.RowCount();
    const std::size_t at = column;
    const auto row = [&all](std::size_t offset) { return all.RowAt(offset); };
    std::size_t kind = 0;  // the text alternative
    for (std::size_t offset = 0; at > 0 && offset < count; ++offset) {
        if (row(offset).cells.size() < at) continue;
        kind = row(offset).cells[at - 1].index();
        break;
    }
    std::vector<std::uint32_t> rows;
    if (kind == 1) {
        rows = SortBy<std::int64_t>(count, [&](std::size_t offset) -> std::optional<std::int64_t> {
            return ValueAt<std::int64_t>(row(offset), at);
        });
    } else if (kind == 2) {
        rows = SortBy<double>(count, [&](std::size_t offset) -> std::optional<double> {
            const auto date = ValueAt<DateCell>(row(offset), at);
            return date ? std::optional(date->value) : std::nullopt;
        });
    } else {
        const std::size_t skip = SharedBeginning(count, [&](std::size_t offset) {
            return ValueAt<std::string_view>(row(offset), at);
        });
        rows = SortBy<TextKey>(count, [&](std::size_t offset) -> std::optional<TextKey> {
            const auto text = ValueAt<std::string_view>(row(offset), at);
            if (!text) return std::nullopt;
            return TextKey{rt::ListingKey(text->substr(skip)), *text, skip};
        });
    }
    if (descending) std::reverse(rows.begin(), rows.end());
    return rows;
}

}  // namespace ui
