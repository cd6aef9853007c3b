// 32-bit signed arithmetic that raises an Overflow error instead of
// wrapping, and the rounding of fractions to it (nearest, ties to even).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "controls/ControlError.h"

namespace controls {

[[noreturn]] inline void RaiseOverflow() { throw ControlError(ErrorKind::Overflow, "Overflow"); }

inline std::int32_t Plus(std::int32_t a, std::int32_t b) {
    std::int32_t sum;
    if (__builtin_add_overflow(a, b, &sum)) RaiseOverflow();
    return sum;
}

inline std::int32_t Minus(std::int32_t a, std::int32_t b) {
    std::int32_t difference;
    if (__builtin_sub_overflow(a, b, &difference)) RaiseOverflow();
    return difference;
}

// Truncates toward zero; raises DivisionByZero for a zero divisor.
inline std::int32_t Divide(std::int32_t a, std::int32_t b) {
    if (b == 0) throw ControlError(ErrorKind::DivisionByZero, "Division by zero");
    if (a == std::numeric_limits<std::int32_t>::min() && b == -1) RaiseOverflow();
    return a / b;
}

inline std::int32_t RoundToInt32(double value) {
    const double whole = std::nearbyint(value);  // the default rounding mode takes ties to even
    if (!(whole >= std::numeric_limits<std::int32_t>::min() && whole <= std::numeric_limits<std::int32_t>::max()))
        RaiseOverflow();
    return static_cast<std::int32_t>(whole);
}

}  // namespace controls
