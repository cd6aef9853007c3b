// The text the Qt grid shows for a cell, made when the cell is drawn.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <string>
#include <string_view>

#include "ui/CellValue.h"

namespace ui {

// The UTC instant of a date value (days since 1899-12-30, the time of day
// added away from zero), rounded to the second; invalid for a value outside
// the years 100 to 9999 (its cell stays empty rather than show a wrong year).
QDateTime DateValueToUtc(rt::Date value);

// The locale's short date and its time with seconds, without a time zone.
QString DateTimeFormat(const QLocale& locale);

// Sizes as plain decimal digits; dates in the locale's format followed by
// " UTC", because the values are UTC instants and an unlabelled time in a
// desktop grid reads as local time.
QString CellText(const CellView& value, const QLocale& locale = QLocale());

// Bytes of the system code page to display text, and typed text back.
inline QString FromLocal(std::string_view bytes) {
    return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
inline std::string ToLocal(const QString& text) { return text.toLocal8Bit().toStdString(); }

}  // namespace ui
