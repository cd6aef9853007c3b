#include "cli/Filters.h"

#include <limits>

namespace cli {

namespace {

constexpr FileSeconds kUnixEpoch = 11644473600;  // 1970-01-01 in seconds since 1601
constexpr std::int64_t kTicksPerSecond = 10000000;

FileSeconds Seconds(const api::FILETIME& time) {
    const std::uint64_t ticks = (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return static_cast<FileSeconds>(ticks / kTicksPerSecond);
}

bool Passes(const SizeFilter& filter, std::int64_t size) {
    switch (filter.compare) {
        case SizeFilter::Compare::Less: return size < filter.bytes;
        case SizeFilter::Compare::Equal: return size == filter.bytes;
        case SizeFilter::Compare::Greater: return size > filter.bytes;
    }
    return false;
}

bool Passes(const DateFilter& filter, const platform::FileFacts& facts) {
    const bool created = filter.column == DateFilter::Column::Created;
    if (created && !facts.createdGiven) return false;
    const api::FILETIME& time = created ? facts.created : facts.written;
    return (Seconds(time) >= filter.instant) == filter.newer;
}

// Reads text as it goes; every reader fails once anything did not fit.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Exactly `count` digits (or, with count 0, one or more) as a number.
    std::int64_t Number(std::size_t count = 0) {
        std::int64_t value = 0;
        std::size_t read = 0;
        for (; at_ < text_.size() && IsDigit(text_[at_]) && (count == 0 || read < count); ++at_, ++read) {
            // Refuses only what overflows: the largest number itself is read.
            const int digit = text_[at_] - '0';
            if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10) return Fail();
            value = value * 10 + digit;
        }
        if (read == 0 || (count != 0 && read != count)) return Fail();
        return value;
    }
    // The next character when it is one of `set`, else '\0' (nothing read).
    char OneOf(std::string_view set) {
        if (at_ < text_.size() && set.find(text_[at_]) != std::string_view::npos) return text_[at_++];
        return '\0';
    }
    void Expect(char c) {
        if (OneOf(std::string_view(&c, 1)) == '\0') Fail();
    }
    bool AtEnd() const { return at_ == text_.size(); }
    bool Ok() const { return ok_; }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    std::int64_t Fail() {
        ok_ = false;
        at_ = text_.size();
        return 0;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

std::optional<std::int64_t> Scaled(std::int64_t value, std::int64_t unit) {
    if (value > std::numeric_limits<std::int64_t>::max() / unit) return std::nullopt;
    return value * unit;
}

std::int64_t UnitSeconds(char unit) {
    switch (unit) {
        case 's': return 1;
        case 'm': return 60;
        case 'h': return 3600;
        case 'd': return 86400;
        case 'w': return 7 * 86400;
    }
    return 0;
}

// "+02:00", "-0530", "+02" or "Z" after a time: seconds to take away for UTC.
std::optional<std::int64_t> ZoneOffset(Reader& in) {
    const char sign = in.OneOf("Zz+-");
    if (sign == '\0' || sign == 'Z' || sign == 'z') return 0;
    const std::int64_t hours = in.Number(2);
    std::int64_t minutes = 0;
    if (!in.AtEnd()) {
        in.OneOf(":");
        minutes = in.Number(2);
    }
    if (!in.Ok() || hours > 23 || minutes > 59) return std::nullopt;
    const std::int64_t offset = hours * 3600 + minutes * 60;
    return sign == '-' ? -offset : offset;
}

// Seconds into the day of "Thh:mm[:ss][zone]" (nothing: midnight UTC).
std::optional<std::int64_t> TimeOfDay(Reader& in) {
    if (in.AtEnd()) return 0;
    if (in.OneOf("Tt ") == '\0') return std::nullopt;
    const std::int64_t hours = in.Number(2);
    in.Expect(':');
    const std::int64_t minutes = in.Number(2);
    std::int64_t seconds = 0;
    if (in.OneOf(":") != '\0') seconds = in.Number(2);
    const auto offset = ZoneOffset(in);
    if (!in.Ok() || !offset || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    return hours * 3600 + minutes * 60 + seconds - *offset;
}

std::optional<FileSeconds> ParseDate(std::string_view text) {
    Reader in(text);
    const std::int64_t year = in.Number(4);
    in.Expect('-');
    const std::int64_t month = in.Number(2);
    in.Expect('-');
    const std::int64_t day = in.Number(2);
    const auto time = TimeOfDay(in);
    if (!in.Ok() || !in.AtEnd() || !time || year < 1601) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(year)),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    return std::max<FileSeconds>(0, kUnixEpoch + days * 86400 + *time);
}

std::optional<FileSeconds> ParseDuration(std::string_view text, std::chrono::system_clock::time_point now) {
    Reader in(text);
    const std::int64_t count = in.Number();
    const std::int64_t unit = UnitSeconds(in.OneOf("smhdw"));
    if (!in.Ok() || !in.AtEnd() || unit == 0) return std::nullopt;
    const FileSeconds nowSeconds =
        kUnixEpoch + std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    const auto back = Scaled(count, unit);
    // Further back than 1601: every file is newer.
    return back && *back < nowSeconds ? nowSeconds - *back : 0;
}

}  // namespace

bool Filters::Keep(const std::optional<platform::FileFacts>& facts) const {
    if (!Any()) return true;
    if (!facts) return false;
    for (const auto& filter : sizes)
        if (!Passes(filter, facts->size)) return false;
    for (const auto& filter : dates)
        if (!Passes(filter, *facts)) return false;
    return true;
}

std::optional<SizeFilter> ParseSize(std::string_view text) {
    Reader in(text);
    SizeFilter filter;
    const char sign = in.OneOf("+-");
    if (sign == '+') filter.compare = SizeFilter::Compare::Greater;
    if (sign == '-') filter.compare = SizeFilter::Compare::Less;
    const std::int64_t count = in.Number();
    const char unit = in.OneOf("kMG");
    if (!in.Ok() || !in.AtEnd()) return std::nullopt;
    const int shift = unit == 'k' ? 10 : unit == 'M' ? 20 : unit == 'G' ? 30 : 0;
    const auto bytes = Scaled(count, std::int64_t{1} << shift);
    if (!bytes) return std::nullopt;
    filter.bytes = *bytes;
    return filter;
}

std::optional<FileSeconds> ParseWhen(std::string_view text, std::chrono::system_clock::time_point now) {
    if (text.size() >= 5 && text[4] == '-') return ParseDate(text);
    return ParseDuration(text, now);
}

}  // namespace cli
