// What a grid cell holds, and the text the grid shows for it. Cells keep
// the value they were given; the text is made when the cell is drawn, so a
// grid of many rows costs no formatting for rows nobody looks at.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <string>
#include <variant>

#include "platform/runtime/DateValue.h"

namespace ui {

// A date value handed to a cell, told apart from a plain number.
struct DateCell {
    rt::Date value;
};

// Text is system-code-page bytes, converted only for display.
using CellValue = std::variant<std::string, std::int64_t, DateCell>;

// The UTC instant of a date value (days since 1899-12-30, the time of day
// added away from zero), rounded to the second.
QDateTime DateValueToUtc(rt::Date value);

// The locale's short date and its time with seconds, without a time zone.
QString DateTimeFormat(const QLocale& locale);

// Sizes as plain decimal digits; dates in the locale's format followed by
// " UTC", because the values are UTC instants and an unlabelled time in a
// desktop grid reads as local time.
QString CellText(const CellValue& value, const QLocale& locale = QLocale());

// Bytes of the system code page to display text, and typed text back.
inline QString FromLocal(const std::string& bytes) {
    return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
inline std::string ToLocal(const QString& text) { return text.toLocal8Bit().toStdString(); }

}  // namespace ui
