#include <gtest/gtest.h>

#include <limits>

#include "platform/runtime/DateText.h"

namespace {

struct DateCase {
    double date;
    const char* text;
};

TEST(DateText, GivesIsoUtcText) {
    const DateCase cases[] = {
        {25569, "1970-01-01T00:00:00Z"},
        {0, "1899-12-30T00:00:00Z"},
        {-109205, "1601-01-01T00:00:00Z"},  // what a file that cannot be opened shows
        {-1.25, "1899-12-29T06:00:00Z"},    // time of day counted away from zero
        {-109205.25, "1601-01-01T06:00:00Z"},
        {45000.5, "2023-03-15T12:00:00Z"},
        {36585 + 13.0 / 24 + 14.0 / 1440 + 15.0 / 86400, "2000-02-29T13:14:15Z"},
        {25569 + 0.6 / 86400, "1970-01-01T00:00:01Z"},  // nearest second
        {25569.9999999, "1970-01-02T00:00:00Z"},        // rounding carries into the next day
        {-0.9999999, "1899-12-31T00:00:00Z"},
        {-657434, "0100-01-01T00:00:00Z"},
        {2958465 + 86399.0 / 86400, "9999-12-31T23:59:59Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::DateToIsoText(c.date), c.text) << c.date;
}

// The grid's short text: the ISO date and time less its seconds, which are
// cut after the value is rounded to the second, never rounded up to a
// minute that had not begun.
TEST(DateText, GivesTheGridsShortText) {
    const DateCase cases[] = {
        {25569, "1970-01-01 00:00 UTC"},
        {-109205.25, "1601-01-01 06:00 UTC"},
        {-1.25, "1899-12-29 06:00 UTC"},
        {36585 + 13.0 / 24 + 14.0 / 1440 + 59.0 / 86400, "2000-02-29 13:14 UTC"},  // 13:14:59
        {25569 + 59.6 / 86400, "1970-01-01 00:01 UTC"},  // 00:00:59.6 is 00:01:00 to the second
        {25569.9999999, "1970-01-02 00:00 UTC"},
        {2958465 + 86399.0 / 86400, "9999-12-31 23:59 UTC"},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::DateToGridText(c.date), c.text) << c.date;
    for (double date : {-657435.0, 2958466.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(rt::DateToGridText(date), "") << date;
}

TEST(DateText, GivesNothingOutsideTheDateRange) {
    for (double date : {-657435.0, 2958466.0, 2958465.9999999, std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity()})
        EXPECT_EQ(rt::DateToIsoText(date), "") << date;
}

}  // namespace
