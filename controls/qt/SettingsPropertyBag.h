// A property store that keeps a control's settings in an INI file through
// Qt's settings class, one group per control. Only a regular file of at
// most kLargestFile bytes is read, judged by the file opened, never by its
// name alone: anything else at its path (a FIFO, a device, a folder, a huge
// file) leaves the settings at their defaults, and Problem() and every
// write say why. Qt parses and writes a private copy of what was read; a
// write reads the file again by the same rule and replaces it whole.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <string>

#include "controls/PropertyBag.h"

namespace controls {

class SettingsPropertyBag : public IPropertyBag {
public:
    // An INI file of a few settings is a few hundred bytes; one beyond this
    // is taken as corrupt rather than read into memory.
    static constexpr std::int64_t kLargestFile = std::int64_t{1} << 20;

    SettingsPropertyBag(const QString& fileName, const QString& group);
    ~SettingsPropertyBag() override;
    SettingsPropertyBag(SettingsPropertyBag&&) noexcept;
    SettingsPropertyBag& operator=(SettingsPropertyBag&&) noexcept;

    Variant ReadProperty(const std::string& key, const Variant& defaultValue) override;
    void WriteProperty(const std::string& key, const Variant& value, const Variant& defaultValue) override;

    // Why the file is not used, or "" when it is (or does not exist yet).
    const std::string& Problem() const { return problem_; }

private:
    QString Key(const std::string& key) const { return group_ + '/' + QString::fromStdString(key); }

    QString fileName_;
    QString group_;
    std::string problem_;
    class IniCopy;
    std::unique_ptr<IniCopy> copy_;  // none when the file is not used
};

// Qt's variant as ours, and back.
Variant FromQVariant(const QVariant& value);
QVariant ToQVariant(const Variant& value);

inline std::int32_t ToInt32(const QVariant& value) { return ToInt32(FromQVariant(value)); }

}  // namespace controls
