// Date values as text in UTC: ISO 8601 for output that other programs read
// (command-line listings, exports), and the short form the window's grid
// shows.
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

// "2023-03-15 12:34 UTC": the grid's date cells, which must show "UTC"
// within their column at the window's font, in every locale. The date in
// ISO 8601 order and a 24-hour clock are the shortest text no reader takes
// for another day; the seconds are left off (cut, never rounded up, so the
// minute shown has always begun), as the exports keep them. "" where
// DateToIsoText gives "".
std::string DateToGridText(Date date);

}  // namespace rt
