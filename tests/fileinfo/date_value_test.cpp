#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "fsutil/ts.h"
#include "platform/runtime/DateValue.h"

namespace {

api::FILETIME FileTime(std::uint64_t ticks) {
    return {static_cast<api::DWORD>(ticks & 0xFFFFFFFFu), static_cast<api::DWORD>(ticks >> 32)};
}

constexpr std::uint64_t kTicksPerSecond = 10000000;
constexpr std::uint64_t kTicksTo1970 = 11644473600ULL * kTicksPerSecond;

TEST(DateValue, DaysSince1899WithTheTimeAddedAwayFromZero) {
    struct Row {
        rt::DateParts parts;
        double value;
    };
    const Row rows[] = {
        {{1899, 12, 30, 0, 0, 0}, 0.0},
        {{1899, 12, 31, 18, 0, 0}, 1.75},
        {{1970, 1, 1, 0, 0, 0}, 25569.0},
        {{1899, 12, 29, 6, 0, 0}, -1.25},
        {{1601, 1, 1, 0, 0, 0}, -109205.0},
        {{1601, 1, 1, 6, 0, 0}, -109205.25},
        {{100, 1, 1, 0, 0, 0}, -657434.0},
        {{2000, 2, 29, 12, 0, 0}, 36585.5},
        {{1999, 12, 31, 23, 59, 59}, 36525.0 + 86399.0 / 86400.0},
        {{9999, 12, 31, 23, 59, 59}, 2958465.0 + 86399.0 / 86400.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        const auto date = rt::MakeDate(row.parts);
        ASSERT_TRUE(date.has_value());
        EXPECT_DOUBLE_EQ(*date, row.value);
        const rt::DateParts back = rt::SplitDate(*date).value();
        EXPECT_EQ(back.year, row.parts.year);
        EXPECT_EQ(back.month, row.parts.month);
        EXPECT_EQ(back.day, row.parts.day);
        EXPECT_EQ(back.hour * 3600 + back.minute * 60 + back.second,
                  row.parts.hour * 3600 + row.parts.minute * 60 + row.parts.second);
    }
}

// Outside the years 100 to 9999 a date value does not split, and the record
// keeps what it held; the last second of 9999 rounds up to no date.
TEST(DateValue, SplittingOutsideTheYears100To9999FailsAndLeavesTheRecord) {
    const rt::Date rows[] = {rt::kMinDate - 1, rt::kMaxDate + 1, rt::kMaxDate + 86399.6 / 86400.0,
                             std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (const rt::Date date : rows) {
        SCOPED_TRACE(date);
        rt::DateParts parts{1234, 5, 6, 7, 8, 9};
        EXPECT_FALSE(rt::TrySplitDate(date, parts));
        EXPECT_EQ(parts.year, 1234);
        EXPECT_EQ(parts.second, 9);
    }
    rt::DateParts first;
    ASSERT_TRUE(rt::TrySplitDate(rt::kMinDate, first));
    EXPECT_EQ(first.year, 100);
    // The split itself fails there too, never giving 0099-12-31 or 10000-01-01.
    for (const rt::Date date : rows) EXPECT_FALSE(rt::SplitDate(date).has_value()) << date;
    EXPECT_EQ(rt::SplitDate(rt::kMaxDate + 86399.0 / 86400.0).value().second, 59);
}

TEST(DateValue, FieldsThatFormNoDateHaveNoValue) {
    const rt::DateParts rows[] = {
        {0, 0, 0, 0, 0, 0},       {99, 12, 31, 0, 0, 0},  {10000, 1, 1, 0, 0, 0}, {2021, 0, 1, 0, 0, 0},
        {2021, 13, 1, 0, 0, 0},   {2021, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0},  {2021, 4, 31, 0, 0, 0},
        {2021, 1, 1, 24, 0, 0},   {2021, 1, 1, 0, 60, 0}, {2021, 1, 1, 0, 0, 60},  {2021, 1, 0, 0, 0, 0},
    };
    for (const auto& parts : rows) {
        SCOPED_TRACE(testing::Message() << parts.year << '-' << parts.month << '-' << parts.day << ' ' << parts.hour
                                        << ':' << parts.minute << ':' << parts.second);
        EXPECT_FALSE(rt::MakeDate(parts).has_value());
    }
}

TEST(TimeConversion, FileTimesBecomeUtcDatesOnWholeSeconds) {
    struct Row {
        const char* what;
        std::uint64_t ticks;
        double date;
    };
    const Row rows[] = {
        {"zero FILETIME", 0, -109205.0},
        {"1970-01-01", kTicksTo1970, 25569.0},
        {"milliseconds ignored", kTicksTo1970 + 9999999, 25569.0},
        {"1999-12-31 23:59:59.999", kTicksTo1970 + 946684799ULL * kTicksPerSecond + 9990000,
         36525.0 + 86399.0 / 86400.0},
        {"after 9999: no date", 0x7FFFFFFFFFFFFFFFULL, rt::kFirstFileDate},
        {"top bit set: conversion fails", 0x8000000000000000ULL, rt::kFirstFileDate},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_DOUBLE_EQ(ts::FileTimeToDate(FileTime(row.ticks)), row.date);
    }
}

// Sets the C library's time zone; null removes the setting.
void SetTimeZone(const char* zone) {
#ifdef _WIN32
    _putenv_s("TZ", zone ? zone : "");
    _tzset();
#else
    if (zone)
        setenv("TZ", zone, 1);
    else
        unsetenv("TZ");
    tzset();
#endif
}

TEST(TimeConversion, DatesDoNotDependOnTheLocalTimeZone) {
    const char* saved = std::getenv("TZ");
    const std::string restore = saved ? saved : "";
    SetTimeZone("EET-2");  // two hours east of UTC
    const double date = ts::FileTimeToDate(FileTime(kTicksTo1970 + 12ULL * 3600 * kTicksPerSecond));
    SetTimeZone(saved ? restore.c_str() : nullptr);
    EXPECT_DOUBLE_EQ(date, 25569.5);
}

TEST(TimeConversion, SystemTimeRecords) {
    api::SYSTEMTIME time{};
    const api::FILETIME epoch = FileTime(kTicksTo1970 + 1234);
    ASSERT_TRUE(api::FileTimeToSystemTime(&epoch, &time));
    EXPECT_EQ(time.wYear, 1970);
    EXPECT_EQ(time.wMonth, 1);
    EXPECT_EQ(time.wDay, 1);
    EXPECT_EQ(time.wDayOfWeek, 4);  // a Thursday

    api::SYSTEMTIME untouched{};
    untouched.wYear = 7;
    const api::FILETIME negative = FileTime(0x8000000000000000ULL);
    EXPECT_FALSE(api::FileTimeToSystemTime(&negative, &untouched));
    EXPECT_EQ(untouched.wYear, 7);

    const api::SYSTEMTIME zero{};
    EXPECT_DOUBLE_EQ(ts::SystemTimeToDate(zero), -109205.0);
    api::SYSTEMTIME withMilliseconds{2021, 3, 0, 4, 5, 6, 7, 999};
    api::SYSTEMTIME withoutMilliseconds{2021, 3, 6, 4, 5, 6, 7, 0};
    EXPECT_DOUBLE_EQ(ts::SystemTimeToDate(withMilliseconds), ts::SystemTimeToDate(withoutMilliseconds));
    EXPECT_DOUBLE_EQ(ts::SystemTimeToDate(withoutMilliseconds), *rt::MakeDate({2021, 3, 4, 5, 6, 7}));
    const api::SYSTEMTIME year10000{10000, 1, 0, 1, 0, 0, 0, 0};
    EXPECT_DOUBLE_EQ(ts::SystemTimeToDate(year10000), rt::kFirstFileDate);
}

}  // namespace
