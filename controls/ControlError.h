// The errors that the frame control and its hosting layer raise to their
// callers. The control catches none of them; the kind lets a caller tell
// them apart without parsing texts.
#pragma once

#include <stdexcept>
#include <string>

namespace controls {

enum class ErrorKind {
    Overflow,        // 32-bit arithmetic or a conversion out of range
    DivisionByZero,  // twips per pixel rounding to 0
    TypeMismatch,    // a stored setting that is not a number
    OutOfRange,      // a position outside the host's control list
    NoSuchMember,    // the host lacks the asked-for member
    NoInterface,     // an object viewed through an interface it lacks
    NoDeviceContext, // drawing outside a paint of the surface
    StoreFailed,     // the property store could not be written
};

class ControlError : public std::runtime_error {
public:
    ControlError(ErrorKind kind, const std::string& text) : std::runtime_error(text), kind_(kind) {}
    ErrorKind Kind() const { return kind_; }

private:
    ErrorKind kind_;
};

}  // namespace controls
