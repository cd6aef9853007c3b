#include "platform/runtime/DateValue.h"

#include <cmath>
#include <cstdint>

namespace rt {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a day of the proleptic Gregorian calendar.
constexpr std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The inverse of DaysFromCivil.
DateParts CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
    DateParts parts;
    parts.day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    parts.month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    parts.year = static_cast<int>(yearOfEra + era * 400 + (parts.month <= 2 ? 1 : 0));
    return parts;
}

constexpr std::int64_t kEpochDay = DaysFromCivil(1899, 12, 30);
static_assert(DaysFromCivil(1601, 1, 1) - kEpochDay == static_cast<std::int64_t>(kFirstFileDate));
static_assert(DaysFromCivil(100, 1, 1) - kEpochDay == static_cast<std::int64_t>(kMinDate));
static_assert(DaysFromCivil(9999, 12, 31) - kEpochDay == static_cast<std::int64_t>(kMaxDate));

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValid(const DateParts& p) {
    if (p.year < 100 || p.year > 9999 || p.month < 1 || p.month > 12) return false;
    if (p.day < 1 || p.day > DaysInMonth(p.year, p.month)) return false;
    return p.hour >= 0 && p.hour <= 23 && p.minute >= 0 && p.minute <= 59 && p.second >= 0 && p.second <= 59;
}

}  // namespace

std::optional<Date> MakeDate(const DateParts& parts) {
    if (!IsValid(parts)) return std::nullopt;
    const auto day = static_cast<double>(DaysFromCivil(parts.year, parts.month, parts.day) - kEpochDay);
    const double time = (parts.hour * 3600 + parts.minute * 60 + parts.second) / static_cast<double>(kSecondsPerDay);
    return day < 0 ? day - time : day + time;
}

DateParts SplitDay(std::int64_t day) { return CivilFromDays(day + kEpochDay); }

std::optional<DateParts> SplitDate(Date date) {
    if (!std::isfinite(date) || std::trunc(date) < kMinDate || std::trunc(date) > kMaxDate) return std::nullopt;
    double whole = 0;
    const double fraction = std::fabs(std::modf(date, &whole));
    auto seconds = static_cast<std::int64_t>(std::llround(fraction * kSecondsPerDay));
    auto day = static_cast<std::int64_t>(whole);
    if (seconds == kSecondsPerDay) {  // rounded up to the next midnight
        seconds = 0;
        ++day;
    }
    if (day > static_cast<std::int64_t>(kMaxDate)) return std::nullopt;  // the last second of 9999 rounded up
    DateParts parts = SplitDay(day);
    parts.hour = static_cast<int>(seconds / 3600);
    parts.minute = static_cast<int>(seconds / 60 % 60);
    parts.second = static_cast<int>(seconds % 60);
    return parts;
}

bool TrySplitDate(Date date, DateParts& parts) {
    const auto split = SplitDate(date);
    if (!split) return false;
    parts = *split;
    return true;
}

}  // namespace rt
