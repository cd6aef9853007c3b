// The host's store of a control's saved settings, and one that persists
// them in an INI file.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <cstdint>

namespace controls {

class IPropertyBag {
public:
    virtual ~IPropertyBag() = default;
    // The value stored under `key`, or `defaultValue` when none is.
    virtual QVariant ReadProperty(const QString& key, const QVariant& defaultValue) = 0;
    // Saves `value` under `key`; a value equal to `defaultValue` may be left
    // out, since the same default restores it on reading.
    virtual void WriteProperty(const QString& key, const QVariant& value, const QVariant& defaultValue) = 0;
};

// Settings under one group of an INI file (one group per control). Every
// write reaches the file before WriteProperty returns; a file that cannot be
// written raises an error.
class SettingsPropertyBag : public IPropertyBag {
public:
    SettingsPropertyBag(const QString& fileName, const QString& group);

    QVariant ReadProperty(const QString& key, const QVariant& defaultValue) override;
    void WriteProperty(const QString& key, const QVariant& value, const QVariant& defaultValue) override;

private:
    QString Key(const QString& key) const { return group_ + '/' + key; }

    QSettings settings_;
    QString group_;
};

// A stored value as a 32-bit signed integer: whole numbers as they are,
// fractions and numeric texts rounded half to even. Raises TypeMismatch for
// anything that is not a number and Overflow outside the 32-bit range.
std::int32_t ToInt32(const QVariant& value);

}  // namespace controls
