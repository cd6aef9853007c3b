#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>

#include "ui/qt/CellText.h"

namespace {

using ui::CellText;
using ui::DateCell;

TEST(DateValueToUtc, DaysSince1899WithTheTimeAddedAwayFromZero) {
    struct Case {
        rt::Date value;
        QDateTime expected;
    };
    const Case cases[] = {
        {0.0, {{1899, 12, 30}, {0, 0}, Qt::UTC}},
        {1.5, {{1899, 12, 31}, {12, 0}, Qt::UTC}},
        {-1.25, {{1899, 12, 29}, {6, 0}, Qt::UTC}},
        {-109205.0, {{1601, 1, 1}, {0, 0}, Qt::UTC}},        // a file that cannot be opened
        {-109205.25, {{1601, 1, 1}, {6, 0}, Qt::UTC}},
        {45000.0 + 45296.0 / 86400, {{2023, 3, 15}, {12, 34, 56}, Qt::UTC}},
        {45000.0 + 86399.9999 / 86400, {{2023, 3, 16}, {0, 0}, Qt::UTC}},  // rounds to the next midnight
        {2958465.0 + 86399.0 / 86400, {{9999, 12, 31}, {23, 59, 59}, Qt::UTC}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ui::DateValueToUtc(c.value), c.expected);
        EXPECT_EQ(ui::DateValueToUtc(c.value).timeSpec(), Qt::UTC);
    }
}

TEST(CellText, DatesInTheLocaleFormatWithSecondsAndUtc) {
    const rt::Date value = 45000.0 + 45296.0 / 86400;  // 2023-03-15 12:34:56 UTC
    EXPECT_EQ(CellText(DateCell{value}, QLocale("en_US")), "3/15/23 12:34:56 PM UTC");
    EXPECT_EQ(CellText(DateCell{value}, QLocale("de_DE")), "15.03.23 12:34:56 UTC");
    EXPECT_EQ(CellText(DateCell{value}, QLocale::c()), "15 Mar 2023 12:34:56 UTC");
    // The value is shown as the UTC instant it is, whatever the local zone.
    EXPECT_EQ(CellText(DateCell{-109205.0}, QLocale("en_GB")), "01/01/1601 00:00:00 UTC");
    // Outside the years 100 to 9999 (or no number) the cell stays empty
    // rather than show year 99 or 10000.
    for (const rt::Date outside : {-657435.0, 2958466.0, 1e300, std::nan("")}) {
        SCOPED_TRACE(outside);
        EXPECT_FALSE(ui::DateValueToUtc(outside).isValid());
        EXPECT_EQ(CellText(DateCell{outside}, QLocale::c()), "");
    }
}

TEST(CellText, SizesAsPlainDigitsAndNamesAsBytes) {
    EXPECT_EQ(CellText(std::int64_t{0}), "0");
    EXPECT_EQ(CellText(std::int64_t{5'000'000'000}), "5000000000");  // beyond 32 bits
    EXPECT_EQ(CellText(std::int64_t{1234567}, QLocale("de_DE")), "1234567");  // no grouping
    EXPECT_EQ(CellText(std::string("caf\xC3\xA9.mp3")), QString::fromUtf8("café.mp3"));
    // Bytes that are not valid in the local encoding still show.
    EXPECT_EQ(CellText(std::string("a\xFF" "b")).size(), 3);
}

TEST(CellText, TypedTextGoesBackInTheLocalEncoding) {
    EXPECT_EQ(ui::ToLocal(QString::fromUtf8("Über\\*.mp3")), "\xC3\x9C" "ber\\*.mp3");
    EXPECT_EQ(ui::FromLocal(ui::ToLocal(QString::fromUtf8("日本"))), QString::fromUtf8("日本"));
}

}  // namespace
