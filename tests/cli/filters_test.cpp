// The values --size and the date filters take, and what each lets through.
#include <gtest/gtest.h>

#include "cli/Filters.h"

namespace {

using cli::FileSeconds;
using cli::SizeFilter;

constexpr FileSeconds kUnixEpoch = 11644473600;  // 1970-01-01 in seconds since 1601

api::FILETIME FileTime(FileSeconds seconds, std::uint64_t extraTicks = 0) {
    const std::uint64_t ticks = static_cast<std::uint64_t>(seconds) * 10000000 + extraTicks;
    return {static_cast<api::DWORD>(ticks & 0xFFFFFFFF), static_cast<api::DWORD>(ticks >> 32)};
}

TEST(Filters, ReadsSizesInBytesAnd1024BasedUnits) {
    const struct {
        const char* text;
        SizeFilter::Compare compare;
        std::int64_t bytes;
    } cases[] = {
        {"0", SizeFilter::Compare::Equal, 0},
        {"12", SizeFilter::Compare::Equal, 12},
        {"+100M", SizeFilter::Compare::Greater, 100LL << 20},
        {"-1k", SizeFilter::Compare::Less, 1024},
        {"2G", SizeFilter::Compare::Equal, 2LL << 30},
        {"+8589934591G", SizeFilter::Compare::Greater, 8589934591LL << 30},  // the largest that fits
        {"+9223372036854775807", SizeFilter::Compare::Greater, INT64_MAX},  // so does the top value
        {"-9223372036854775807", SizeFilter::Compare::Less, INT64_MAX},
    };
    for (const auto& c : cases) {
        const auto filter = cli::ParseSize(c.text);
        ASSERT_TRUE(filter) << c.text;
        EXPECT_EQ(filter->compare, c.compare) << c.text;
        EXPECT_EQ(filter->bytes, c.bytes) << c.text;
    }
    for (const char* bad : {"", "+", "k", "1K", "1m", "1kB", "1.5M", "+-1", "--1", " 1", "1 ", "1e3",
                            "8589934592G", "99999999999999999999", "9223372036854775808", "+9223372036854775808"})
        EXPECT_FALSE(cli::ParseSize(bad)) << bad;
}

TEST(Filters, ReadsDatesInUtcUnlessTheySayOtherwise) {
    const auto now = std::chrono::system_clock::from_time_t(1718000000);  // 2024-06-10T06:13:20Z
    const FileSeconds june1 = kUnixEpoch + 1717200000;                   // 2024-06-01T00:00:00Z
    const struct {
        const char* text;
        FileSeconds seconds;
    } cases[] = {
        {"2024-06-01", june1},
        {"2024-06-01T12:00Z", june1 + 12 * 3600},
        {"2024-06-01T12:00", june1 + 12 * 3600},
        {"2024-06-01 12:00:30z", june1 + 12 * 3600 + 30},
        {"2024-06-01T12:00+02:00", june1 + 10 * 3600},
        {"2024-06-01T12:00-0530", june1 + 17 * 3600 + 30 * 60},
        {"2024-02-29", kUnixEpoch + 1709164800},
        {"1601-01-01", 0},
        {"1601-01-01T00:00+01:00", 0},  // before the first file date: nothing is older
        {"7d", kUnixEpoch + 1718000000 - 7 * 86400},
        {"12h", kUnixEpoch + 1718000000 - 12 * 3600},
        {"90m", kUnixEpoch + 1718000000 - 90 * 60},
        {"30s", kUnixEpoch + 1718000000 - 30},
        {"2w", kUnixEpoch + 1718000000 - 14 * 86400},
        {"0d", kUnixEpoch + 1718000000},
        {"999999999999w", 0},  // further back than 1601
        {"9223372036854775807s", 0},
        {"9223372036854775807w", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(cli::ParseWhen(c.text, now), c.seconds) << c.text;
    for (const char* bad : {"", "yesterday", "2024-6-1", "2024-06-31", "2023-02-29", "2024-13-01", "1600-12-31",
                            "2024-06-01T24:00", "2024-06-01T12", "2024-06-01T12:60", "2024-06-01T12:00:60",
                            "2024-06-01T12:00+2", "2024-06-01T12:00 UTC", "2024-06-01Z", "7", "7y", "d", "-7d",
                            "1.5h", "7d12h", "9223372036854775808s", "99999999999999999999d"})
        EXPECT_FALSE(cli::ParseWhen(bad, now)) << bad;
}

TEST(Filters, KeepComparesWhatTheRowShows) {
    platform::FileFacts facts;
    facts.size = 1024;
    facts.written = FileTime(1000, 9999999);  // shown as second 1000
    facts.created = FileTime(500);
    const auto keeps = [&facts](cli::Filters filters) { return filters.Keep(facts); };
    using Column = cli::DateFilter::Column;
    EXPECT_TRUE(keeps({}));
    EXPECT_TRUE(keeps({{{SizeFilter::Compare::Equal, 1024}}, {}}));
    EXPECT_FALSE(keeps({{{SizeFilter::Compare::Less, 1024}}, {}}));  // no rounding up to whole units
    EXPECT_TRUE(keeps({{{SizeFilter::Compare::Greater, 1023}, {SizeFilter::Compare::Less, 1025}}, {}}));
    EXPECT_TRUE(keeps({{}, {{Column::Modified, true, 1000}}}));
    EXPECT_FALSE(keeps({{}, {{Column::Modified, true, 1001}}}));
    EXPECT_FALSE(keeps({{}, {{Column::Modified, false, 1000}}}));
    EXPECT_TRUE(keeps({{}, {{Column::Modified, false, 1001}}}));
    EXPECT_TRUE(keeps({{}, {{Column::Created, false, 501}}}));
    EXPECT_FALSE(keeps({{}, {{Column::Created, true, 501}}}));

    // No creation date: no creation filter matches, either way, whatever
    // stands in its place.
    facts.createdGiven = false;
    EXPECT_FALSE(keeps({{}, {{Column::Created, true, 0}}}));
    EXPECT_FALSE(keeps({{}, {{Column::Created, false, 1000000}}}));
    EXPECT_TRUE(keeps({{}, {{Column::Modified, true, 0}}}));
    // Nothing known about the file: it passes no filter, but is listed without any.
    EXPECT_FALSE(cli::Filters({{{SizeFilter::Compare::Less, 1}}, {}}).Keep(std::nullopt));
    EXPECT_TRUE(cli::Filters().Keep(std::nullopt));
}

// The system's records give 0 as the creation time of a file system that
// keeps none (WIN32_FIND_DATA, WIN32_FILE_ATTRIBUTE_DATA); any other value
// is a time, 1601-01-01 plus one tick included.
TEST(Filters, ACreationTimeOfZeroWasNotGiven) {
    EXPECT_FALSE(platform::CreationTimeGiven({0, 0}));
    EXPECT_TRUE(platform::CreationTimeGiven({1, 0}));
    EXPECT_TRUE(platform::CreationTimeGiven({0, 1}));
}

}  // namespace
