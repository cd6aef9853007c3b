// What the portable run time (platform/runtime/) asks of the backend: the
// length of a file by name and the system's letter-case table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct Measurement {
    bool reached = false;  // false: missing, unreachable or unmeasurable (error tells why)
    bool folder = false;
    std::int64_t length = 0;
    std::string error;
};

// The length of the file a Windows path text reaches, links followed,
// without opening it.
Measurement MeasureName(std::string_view name);

// The system's simple upper-case mapping of one code point; c itself when
// it has none.
char32_t SystemUpperCase(char32_t c);
// The same for the lower-case mapping.
char32_t SystemLowerCase(char32_t c);

}  // namespace platform
