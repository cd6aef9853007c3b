// The run time's date value: days since 1899-12-30 00:00 as a double, the
// fraction giving the time of day, for the years 100 to 9999.
#pragma once

namespace rt {

using Date = double;

}  // namespace rt
