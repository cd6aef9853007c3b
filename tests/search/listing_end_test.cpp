// When a listing by the system's find functions is over, against scripted
// answers of those functions, on both backends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ListingEnd.h"

namespace {

constexpr std::uint32_t kAccessDenied = 5;
constexpr std::uint32_t kMoreData = 234;  // a name the single-byte record could not hold
constexpr std::uint32_t kNetworkNameDeleted = 64;

// Find functions that give `names` one by one and then fail with `error`
// (or give nothing, failing at once, when names is empty).
struct ScriptedFind {
    using Record = std::string;
    std::vector<std::string> names;
    std::uint32_t error = 0;
    std::size_t next = 0;
    bool closed = false;

    bool First(Record& record) { return Next(record); }
    bool Next(Record& record) {
        if (next == names.size()) return false;
        record = names[next++];
        return true;
    }
    std::uint32_t LastError() const { return error; }
    void Close() { closed = true; }
};

TEST(ListingEnd, OnlyNoMoreFilesEndsAListing) {
    struct Row {
        std::vector<std::string> names;
        std::uint32_t error;
        bool readToEnd;
    };
    const Row rows[] = {
        {{"a", "b"}, platform::kErrorNoMoreFiles, true},
        {{}, platform::kErrorFileNotFound, true},  // nothing matched
        {{}, platform::kErrorNoMoreFiles, true},
        {{}, kAccessDenied, false},
        {{"a"}, kMoreData, false},  // the entries after it would vanish
        {{"a", "b"}, kNetworkNameDeleted, false},
        {{"a"}, platform::kErrorFileNotFound, false},  // only a first call may find nothing
    };
    for (const Row& row : rows) {
        ScriptedFind find{row.names, row.error};
        std::vector<std::string> taken;
        EXPECT_EQ(platform::ReadListing(find, [&](const std::string& name) { taken.push_back(name); }), row.readToEnd)
            << row.error << " after " << row.names.size();
        EXPECT_EQ(taken, row.names);  // what was read is kept either way
        EXPECT_EQ(find.closed, !row.names.empty());  // a search that never began has nothing to close
    }
}

}  // namespace
