// A property store that keeps a control's settings in an INI file through
// the system's profile functions, one section per control.
#pragma once

#include <string>

#include "controls/PropertyBag.h"

namespace controls {

class ProfilePropertyBag : public IPropertyBag {
public:
    // `fileName` must be a full path: the profile functions look for a bare
    // name in the Windows folder.
    ProfilePropertyBag(std::string fileName, std::string section)
        : fileName_(std::move(fileName)), section_(std::move(section)) {}

    Variant ReadProperty(const std::string& key, const Variant& defaultValue) override;
    void WriteProperty(const std::string& key, const Variant& value, const Variant& defaultValue) override;

private:
    std::string fileName_;
    std::string section_;
};

}  // namespace controls
