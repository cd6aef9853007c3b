// The host's store of a control's saved settings, and the numbers read
// back from it.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace controls {

// A stored value: nothing, a truth value, a whole number, a fraction or a text.
using Variant = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string>;

class IPropertyBag {
public:
    virtual ~IPropertyBag() = default;
    // The value stored under `key`, or `defaultValue` when none is.
    virtual Variant ReadProperty(const std::string& key, const Variant& defaultValue) = 0;
    // Saves `value` under `key`; a value equal to `defaultValue` may be left
    // out, since the same default restores it on reading. Every write reaches
    // the store before this returns; one that cannot raises StoreFailed.
    virtual void WriteProperty(const std::string& key, const Variant& value, const Variant& defaultValue) = 0;
};

// A stored value as a 32-bit signed integer: whole numbers as they are,
// fractions and numeric texts rounded half to even. Raises TypeMismatch for
// anything that is not a number and Overflow outside the 32-bit range.
std::int32_t ToInt32(const Variant& value);

// The text a store that holds texts only keeps for a value.
std::string StoredText(const Variant& value);

}  // namespace controls
