#include "ui/CellText.h"

#include <cmath>

namespace ui {

namespace {

constexpr qint64 kSecondsPerDay = 86400;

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
    const double days = std::trunc(value);
    qint64 seconds = std::llround(std::fabs(value - days) * kSecondsPerDay);
    qint64 dayNumber = static_cast<qint64>(days);
    if (seconds >= kSecondsPerDay) {  // rounding reached the next midnight
        seconds -= kSecondsPerDay;
        ++dayNumber;
    }
    const QDate date = QDate(1899, 12, 30).addDays(dayNumber);
    return QDateTime(date, QTime(0, 0).addSecs(static_cast<int>(seconds)), Qt::UTC);
}

QString DateTimeFormat(const QLocale& locale) {
    QString time = WithoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    if (!time.contains(u's')) time = locale.timeFormat(QLocale::ShortFormat).replace("mm", "mm:ss");
    return locale.dateFormat(QLocale::ShortFormat) + u' ' + time;
}

QString CellText(const CellValue& value, const QLocale& locale) {
    if (const auto* text = std::get_if<std::string>(&value)) return FromLocal(*text);
    if (const auto* number = std::get_if<std::int64_t>(&value)) return QString::number(*number);
    const QDateTime instant = DateValueToUtc(std::get<DateCell>(value).value);
    return locale.toString(instant, DateTimeFormat(locale)) + QStringLiteral(" UTC");
}

}  // namespace ui
