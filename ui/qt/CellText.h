// The text the Qt grid shows for a cell, made when the cell is drawn.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "ui/CellValue.h"

namespace ui {

// Sizes as plain decimal digits; dates as rt::DateToGridText writes them,
// whatever the locale: "UTC" must fit the column, because the values are
// UTC instants and an unlabelled time in a desktop grid reads as local time.
QString CellText(const CellView& value);

// Bytes of the system code page to display text, and typed text back.
inline QString FromLocal(std::string_view bytes) {
    return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
inline std::string ToLocal(const QString& text) { return text.toLocal8Bit().toStdString(); }

}  // namespace ui
