// The size and date filters of tarnwick-find, checked on the facts the
// search already has for each row, so that they cost no system call.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/FolderWalk.h"

namespace cli {

struct SizeFilter {
    enum class Compare { Less, Equal, Greater };
    Compare compare = Compare::Equal;
    std::int64_t bytes = 0;
};

// Whole seconds since 1601-01-01 UTC, the unit of the rows' dates.
using FileSeconds = std::int64_t;

struct DateFilter {
    enum class Column { Modified, Created };
    Column column = Column::Modified;
    bool newer = true;  // at the instant or later; else before it
    FileSeconds instant = 0;
};

struct Filters {
    std::vector<SizeFilter> sizes;
    std::vector<DateFilter> dates;

    bool Any() const { return !sizes.empty() || !dates.empty(); }
    // True when the file passes every filter; a file about which nothing
    // could be learnt passes none, and one with no creation date no filter
    // on it.
    bool Keep(const std::optional<platform::FileFacts>& facts) const;
};

// "[+-]N[k|M|G]": more than, less than or exactly N bytes, kibibytes,
// mebibytes or gibibytes.
std::optional<SizeFilter> ParseSize(std::string_view text);

// A date ("2024-06-01", "2024-06-01T12:00Z", "2024-06-01T12:00:30+02:00";
// UTC unless an offset is given) or a time back from now ("7d", "12h": N
// and one of s, m, h, d, w).
std::optional<FileSeconds> ParseWhen(std::string_view text, std::chrono::system_clock::time_point now);

}  // namespace cli
