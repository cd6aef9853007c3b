// The order in which a results grid shows its rows: the collection's order
// until the user sorts by a column, then sorted by that column's values.
// Only the view is sorted; the rows, their keys and positions stay as they
// were added. The same rules under every front end.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/ListItems.h"

namespace ui {

// How the view is sorted: by no column (-1, the collection's order) or by
// one, up or down.
struct GridSort {
    int column = -1;
    bool descending = false;

    bool operator==(const GridSort&) const = default;
};

// A click on a column's header, or its sort key: a first sort by a column
// goes up, as file managers do; the next one reverses.
GridSort NextSort(GridSort now, int column);

// The row offsets in the order sorted by a column: sizes and dates by value,
// texts as a folder listing orders names; what a column holds is told by
// its first filled cell. Cells not filled yet come first; equal cells keep
// the collection's order, so the down order is exactly the up one reversed.
std::vector<std::uint32_t> SortedOrder(const ListRows& rows, std::size_t column, bool descending);

}  // namespace ui
