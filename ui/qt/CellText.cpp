#include "ui/qt/CellText.h"

namespace ui {

namespace {

// Drops the time-zone field ("t", outside quotes) from a time format.
QString WithoutTimeZone(const QString& format) {
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') quoted = !quoted;
        if (!quoted && c == u't') continue;
        result += c;
    }
    return result.simplified();
}

}  // namespace

QDateTime DateValueToUtc(rt::Date value) {
    rt::DateParts parts;
    if (!rt::TrySplitDate(value, parts)) return {};
    return QDateTime(QDate(parts.year, parts.month, parts.day), QTime(parts.hour, parts.minute, parts.second), Qt::UTC);
}

QString DateTimeFormat(const QLocale& locale) {
    QString time = WithoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    if (!time.contains(u's')) time = locale.timeFormat(QLocale::ShortFormat).replace("mm", "mm:ss");
    return locale.dateFormat(QLocale::ShortFormat) + u' ' + time;
}

QString CellText(const CellView& value, const QLocale& locale) {
    if (const auto* text = std::get_if<std::string_view>(&value)) return FromLocal(*text);
    if (const auto* number = std::get_if<std::int64_t>(&value)) return QString::number(*number);
    const QDateTime instant = DateValueToUtc(std::get<DateCell>(value).value);
    if (!instant.isValid()) return {};
    return locale.toString(instant, DateTimeFormat(locale)) + QStringLiteral(" UTC");
}

}  // namespace ui
