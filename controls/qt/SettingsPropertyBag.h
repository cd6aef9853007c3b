// A property store that keeps a control's settings in an INI file through
// Qt's settings class, one group per control.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <cstdint>

#include "controls/PropertyBag.h"

namespace controls {

class SettingsPropertyBag : public IPropertyBag {
public:
    SettingsPropertyBag(const QString& fileName, const QString& group);

    Variant ReadProperty(const std::string& key, const Variant& defaultValue) override;
    void WriteProperty(const std::string& key, const Variant& value, const Variant& defaultValue) override;

private:
    QString Key(const std::string& key) const { return group_ + '/' + QString::fromStdString(key); }

    QSettings settings_;
    QString group_;
};

// Qt's variant as ours, and back.
Variant FromQVariant(const QVariant& value);
QVariant ToQVariant(const Variant& value);

inline std::int32_t ToInt32(const QVariant& value) { return ToInt32(FromQVariant(value)); }

}  // namespace controls
