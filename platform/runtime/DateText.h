// Date values as ISO 8601 text in UTC, for output that other programs read
// (command-line listings, exports). The window's locale text is elsewhere.
#pragma once

#include <string>

#include "platform/runtime/DateValue.h"

namespace rt {

// "2023-03-15T12:00:00Z", rounded to the nearest second. A day number
// outside the years 100 to 9999 (or a value that is no number) gives "".
// Before 1899-12-30 the fraction is the time of day counted away from zero:
// -1.25 is 1899-12-29T06:00:00Z.
std::string DateToIsoText(Date date);
// The same text appended to out, without a string of its own.
void AppendDateIsoText(std::string& out, Date date);

}  // namespace rt
