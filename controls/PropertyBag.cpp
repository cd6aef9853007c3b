#include "controls/PropertyBag.h"

#include <charconv>
#include <limits>

#include "controls/Checked32.h"

namespace controls {

namespace {

std::int32_t FromWhole(std::int64_t number) {
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        RaiseOverflow();
    return static_cast<std::int32_t>(number);
}

[[noreturn]] void Mismatch(const std::string& text) { throw ControlError(ErrorKind::TypeMismatch, "Type mismatch: " + text); }

// A numeric text: blanks around it allowed, nothing else.
std::int32_t FromText(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    if (first == std::string::npos) Mismatch(text);
    const char* start = text.data() + first;
    const char* end = text.data() + last + 1;
    if (*start == '+' && end - start > 1 && start[1] != '-') ++start;
    double number = 0;
    const auto [stop, error] = std::from_chars(start, end, number);
    if (error == std::errc::result_out_of_range) RaiseOverflow();
    if (error != std::errc() || stop != end) Mismatch(text);
    return RoundToInt32(number);
}

struct TextOf {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(bool truth) const { return truth ? "True" : "False"; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(double number) const {
        char digits[32];
        return {digits, std::to_chars(digits, digits + sizeof digits, number).ptr};
    }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(std::uint64_t number) const { return std::to_string(number); }
};

}  // namespace

std::int32_t ToInt32(const Variant& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return FromWhole(*whole);
    if (const auto* positive = std::get_if<std::uint64_t>(&value)) {
        if (*positive > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) RaiseOverflow();
        return static_cast<std::int32_t>(*positive);
    }
    if (const auto* fraction = std::get_if<double>(&value)) return RoundToInt32(*fraction);
    if (const auto* text = std::get_if<std::string>(&value)) return FromText(*text);
    Mismatch(StoredText(value));
}

std::string StoredText(const Variant& value) { return std::visit(TextOf{}, value); }

}  // namespace controls
