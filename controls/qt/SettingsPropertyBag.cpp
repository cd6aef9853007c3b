#include "controls/qt/SettingsPropertyBag.h"

#include "controls/ControlError.h"

namespace controls {

namespace {

struct ToQt {
    QVariant operator()(std::monostate) const { return {}; }
    QVariant operator()(bool truth) const { return truth; }
    QVariant operator()(std::int64_t number) const { return QVariant::fromValue<qlonglong>(number); }
    QVariant operator()(std::uint64_t number) const { return QVariant::fromValue<qulonglong>(number); }
    QVariant operator()(double number) const { return number; }
    QVariant operator()(const std::string& text) const { return QString::fromStdString(text); }
};

}  // namespace

Variant FromQVariant(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool();
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
            return std::int64_t{value.toLongLong()};
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            return std::uint64_t{value.toULongLong()};
        case QMetaType::Float:
        case QMetaType::Double:
            return value.toDouble();
        case QMetaType::QString:
        case QMetaType::QByteArray:
            return value.toString().toStdString();
        default:
            return std::monostate{};
    }
}

QVariant ToQVariant(const Variant& value) { return std::visit(ToQt{}, value); }

SettingsPropertyBag::SettingsPropertyBag(const QString& fileName, const QString& group)
    : settings_(fileName, QSettings::IniFormat), group_(group) {}

Variant SettingsPropertyBag::ReadProperty(const std::string& key, const Variant& defaultValue) {
    const QVariant stored = settings_.value(Key(key));
    return stored.isValid() ? FromQVariant(stored) : defaultValue;
}

void SettingsPropertyBag::WriteProperty(const std::string& key, const Variant& value, const Variant& defaultValue) {
    if (value == defaultValue)
        settings_.remove(Key(key));
    else
        settings_.setValue(Key(key), ToQVariant(value));
    settings_.sync();
    if (settings_.status() != QSettings::NoError)
        throw ControlError(ErrorKind::StoreFailed, "cannot write the settings file " + settings_.fileName().toStdString());
}

}  // namespace controls
