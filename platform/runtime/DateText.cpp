#include "platform/runtime/DateText.h"

#include <chrono>
#include <cmath>
#include <cstdint>

namespace rt {

namespace {

constexpr std::int64_t kFirstDay = -657434;  // 0100-01-01
constexpr std::int64_t kLastDay = 2958465;   // 9999-12-31
constexpr std::int64_t kUnixEpochDay = 25569;  // 1970-01-01
constexpr std::int64_t kSecondsPerDay = 86400;

// Writes value as exactly `width` decimal digits at out[0..width).
void PutDigits(char* out, unsigned value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

}  // namespace

std::string DateToIsoText(Date date) {
    if (!std::isfinite(date)) return "";
    const double whole = std::trunc(date);
    if (whole < static_cast<double>(kFirstDay) || whole > static_cast<double>(kLastDay)) return "";
    std::int64_t day = static_cast<std::int64_t>(whole);
    std::int64_t seconds = std::llround(std::fabs(date - whole) * kSecondsPerDay);
    if (seconds >= kSecondsPerDay) {  // rounded up into the next calendar day
        seconds -= kSecondsPerDay;
        ++day;
    }
    if (day > kLastDay) return "";

    using namespace std::chrono;
    const year_month_day ymd{sys_days{days{day - kUnixEpochDay}}};
    std::string text = "0000-00-00T00:00:00Z";
    PutDigits(&text[0], static_cast<unsigned>(static_cast<int>(ymd.year())), 4);
    PutDigits(&text[5], static_cast<unsigned>(ymd.month()), 2);
    PutDigits(&text[8], static_cast<unsigned>(ymd.day()), 2);
    PutDigits(&text[11], static_cast<unsigned>(seconds / 3600), 2);
    PutDigits(&text[14], static_cast<unsigned>(seconds / 60 % 60), 2);
    PutDigits(&text[17], static_cast<unsigned>(seconds % 60), 2);
    return text;
}

}  // namespace rt
