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

TEST(DateText, GivesNothingOutsideTheDateRange) {
    for (double date : {-657435.0, 2958466.0, 2958465.9999999, std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity()})
        EXPECT_EQ(rt::DateToIsoText(date), "") << date;
}

}  // namespace
