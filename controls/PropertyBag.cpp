#include "controls/PropertyBag.h"

#include <limits>

#include "controls/Checked32.h"

namespace controls {

namespace {

std::int32_t FromWhole(long long number) {
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        RaiseOverflow();
    return static_cast<std::int32_t>(number);
}

[[noreturn]] void Mismatch(const QVariant& value) {
    throw ControlError(ErrorKind::TypeMismatch, "Type mismatch: " + value.toString().toStdString());
}

}  // namespace

std::int32_t ToInt32(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
            return FromWhole(value.toLongLong());
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong number = value.toULongLong();
            if (number > static_cast<qulonglong>(std::numeric_limits<std::int32_t>::max()))
                RaiseOverflow();
            return static_cast<std::int32_t>(number);
        }
        case QMetaType::Float:
        case QMetaType::Double:
            return RoundToInt32(value.toDouble());
        case QMetaType::QString:
        case QMetaType::QByteArray: {
            bool ok = false;
            const double number = value.toString().trimmed().toDouble(&ok);
            if (!ok) Mismatch(value);
            return RoundToInt32(number);
        }
        default:
            Mismatch(value);
    }
}

SettingsPropertyBag::SettingsPropertyBag(const QString& fileName, const QString& group)
    : settings_(fileName, QSettings::IniFormat), group_(group) {}

QVariant SettingsPropertyBag::ReadProperty(const QString& key, const QVariant& defaultValue) {
    return settings_.value(Key(key), defaultValue);
}

void SettingsPropertyBag::WriteProperty(const QString& key, const QVariant& value, const QVariant& defaultValue) {
    if (value == defaultValue)
        settings_.remove(Key(key));
    else
        settings_.setValue(Key(key), value);
    settings_.sync();
    if (settings_.status() != QSettings::NoError)
        throw ControlError(ErrorKind::StoreFailed, "cannot write the settings file " + settings_.fileName().toStdString());
}

}  // namespace controls
