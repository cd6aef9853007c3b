// The run time's date value: days since 1899-12-30 00:00 as a double, the
// fraction giving the time of day, for the years 100 to 9999. Before
// 1899-12-30 the whole part is the (negative) day number and the time of day
// is added away from zero: 1899-12-29 06:00 is -1.25, not -0.75.
#pragma once

#include <cstdint>
#include <optional>

namespace rt {

using Date = double;

// 1601-01-01 00:00:00, where file times begin: what a file that cannot be
// read, or a time that is no date, shows.
inline constexpr Date kFirstFileDate = -109205.0;
// 0100-01-01 and 9999-12-31, the first and last days a date can hold.
inline constexpr Date kMinDate = -657434.0;
inline constexpr Date kMaxDate = 2958465.0;

struct DateParts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The date of a calendar day and time; nullopt when the fields form no date
// between 0100-01-01 00:00:00 and 9999-12-31 23:59:59.
std::optional<Date> MakeDate(const DateParts& parts);

// The calendar day and time of a date, to the nearest second; nothing when
// the value is no number or its day (rounded to the second) lies outside
// 0100-01-01 to 9999-12-31, where the system's own split fails too, rather
// than year 99 or 10000.
std::optional<DateParts> SplitDate(Date date);

// The same with the record left as it was on failure.
bool TrySplitDate(Date date, DateParts& parts);

// The calendar day of a day number (days since 1899-12-30) on the proleptic
// Gregorian calendar, whatever the year (file times reach 30828); the time
// of day 00:00:00.
DateParts SplitDay(std::int64_t day);

}  // namespace rt
