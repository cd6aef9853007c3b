#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>

#include "ui/qt/CellText.h"

namespace {

using ui::CellText;
using ui::DateCell;

// One text in every locale: the short one that fits the column, in UTC.
TEST(CellText, DatesInOneShortTextMarkedUtcWhateverTheLocale) {
    const rt::Date value = 45000.0 + 45296.0 / 86400;  // 2023-03-15 12:34:56 UTC
    for (const char* name : {"en_US", "de_DE", "ja_JP", "C"}) {
        SCOPED_TRACE(name);
        QLocale::setDefault(QLocale(name));
        EXPECT_EQ(CellText(DateCell{value}), "2023-03-15 12:34 UTC");
        EXPECT_EQ(CellText(DateCell{-109205.0}), "1601-01-01 00:00 UTC");
    }
    QLocale::setDefault(QLocale::system());
    // Outside the years 100 to 9999 (or no number) the cell stays empty
    // rather than show year 99 or 10000.
    for (const rt::Date outside : {-657435.0, 2958466.0, 1e300, std::nan("")}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(CellText(DateCell{outside}), "");
    }
}

TEST(CellText, SizesAsPlainDigitsAndNamesAsBytes) {
    EXPECT_EQ(CellText(std::int64_t{0}), "0");
    EXPECT_EQ(CellText(std::int64_t{5'000'000'000}), "5000000000");  // beyond 32 bits
    QLocale::setDefault(QLocale("de_DE"));
    EXPECT_EQ(CellText(std::int64_t{1234567}), "1234567");  // no grouping
    QLocale::setDefault(QLocale::system());
    EXPECT_EQ(CellText(std::string("caf\xC3\xA9.mp3")), QString::fromUtf8("café.mp3"));
    // Bytes that are not valid in the local encoding still show.
    EXPECT_EQ(CellText(std::string("a\xFF" "b")).size(), 3);
}

TEST(CellText, TypedTextGoesBackInTheLocalEncoding) {
    EXPECT_EQ(ui::ToLocal(QString::fromUtf8("Über\\*.mp3")), "\xC3\x9C" "ber\\*.mp3");
    EXPECT_EQ(ui::FromLocal(ui::ToLocal(QString::fromUtf8("日本"))), QString::fromUtf8("日本"));
}

}  // namespace
