// The date conversions against the standard library's calendar: a date
// value split and made again is the same value to the second, calendar
// fields make a date exactly when they name one, and a file time reads as
// its calendar day and time. Input: a double, six field numbers, a file time.
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fsutil/ts.h"
#include "platform/runtime/DateText.h"

namespace {

namespace chr = std::chrono;

constexpr double kLastSecond = 86399.0 / 86400.0;

void Check(bool condition) {
    if (!condition) std::abort();
}

template <typename T>
T Take(const std::uint8_t*& data, std::size_t& size) {
    T value{};
    const std::size_t n = size < sizeof value ? size : sizeof value;
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

bool SameFields(const rt::DateParts& a, const rt::DateParts& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

std::string IsoText(const rt::DateParts& p) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return text;
}

// Seconds since 1899-12-30 00:00 of a date value; before then the fraction
// counts the time of day away from zero.
double Moment(double date) {
    const double day = std::trunc(date);
    return day * 86400.0 + std::fabs(date - day) * 86400.0;
}

// Values in (-1, 0) name the same moments as (0, 1) and are never made.
void CheckValue(double date) {
    const std::string text = rt::DateToIsoText(date);
    Check(text.empty() || text.size() == 20);
    if (!std::isfinite(date) || date < rt::kMinDate - kLastSecond || date > rt::kMaxDate + kLastSecond) return;
    if (date > -1 && date < 0) return;
    const auto split = rt::SplitDate(date);
    if (!split) return Check(text.empty());  // the last second of 9999 rounded up, and no further
    const rt::DateParts& parts = *split;
    const auto made = rt::MakeDate(parts);
    Check(made.has_value() && std::fabs(Moment(*made) - Moment(date)) <= 0.5 + 1e-3);
    Check(text == IsoText(parts));
}

void CheckFields(const rt::DateParts& parts) {
    const chr::year_month_day day{chr::year(parts.year), chr::month(static_cast<unsigned>(parts.month)),
                                  chr::day(static_cast<unsigned>(parts.day))};
    const bool valid = parts.month >= 1 && parts.day >= 1 && day.ok() && parts.year >= 100 && parts.year <= 9999 &&
                       parts.hour >= 0 && parts.hour < 24 && parts.minute >= 0 && parts.minute < 60 &&
                       parts.second >= 0 && parts.second < 60;
    const auto made = rt::MakeDate(parts);
    Check(made.has_value() == valid);
    if (valid) Check(SameFields(rt::SplitDate(*made).value(), parts) && rt::DateToIsoText(*made) == IsoText(parts));
}

// Whole seconds since 1601-01-01; what lies past 9999 reads as "unknown".
void CheckFileTime(std::uint64_t ticks) {
    const api::FILETIME fileTime{static_cast<api::DWORD>(ticks), static_cast<api::DWORD>(ticks >> 32)};
    const rt::Date date = ts::FileTimeToDate(fileTime);
    const chr::sys_seconds start = chr::sys_days(chr::year(1601) / 1 / 1);
    if (ticks >> 63) return Check(date == rt::kFirstFileDate);
    const chr::sys_seconds moment = start + chr::seconds(static_cast<std::int64_t>(ticks / 10000000));
    const chr::sys_days day = chr::floor<chr::days>(moment);
    const chr::year_month_day ymd(day);
    if (static_cast<int>(ymd.year()) > 9999) return Check(date == rt::kFirstFileDate);
    const chr::hh_mm_ss time(moment - day);
    const rt::DateParts expected{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                                 static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(time.hours().count()),
                                 static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count())};
    const auto split = rt::SplitDate(date);
    Check(split.has_value() && SameFields(*split, expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckValue(Take<double>(data, size));
    // Each field a little past its own range on both sides.
    rt::DateParts parts;
    parts.year = 90 + static_cast<int>(Take<std::uint16_t>(data, size) % 9930);
    parts.month = static_cast<int>(Take<std::uint8_t>(data, size) % 14);
    parts.day = static_cast<int>(Take<std::uint8_t>(data, size) % 33);
    parts.hour = static_cast<int>(Take<std::uint8_t>(data, size) % 26) - 1;
    parts.minute = static_cast<int>(Take<std::uint8_t>(data, size) % 62) - 1;
    parts.second = static_cast<int>(Take<std::uint8_t>(data, size) % 62) - 1;
    CheckFields(parts);
    CheckFileTime(Take<std::uint64_t>(data, size));
    return 0;
}
