#include "controls/win32/ProfilePropertyBag.h"

#include "platform/win32/System.h"

#include <vector>

#include "controls/ControlError.h"

namespace controls {

namespace {

// Given back by the profile functions for a key the file lacks; no stored
// text holds it.
constexpr char kMissing[] = "\x01";

}  // namespace

Variant ProfilePropertyBag::ReadProperty(const std::string& key, const Variant& defaultValue) {
    std::vector<char> text(256);
    for (;;) {
        const DWORD length = GetPrivateProfileStringA(section_.c_str(), key.c_str(), kMissing, text.data(),
                                                      static_cast<DWORD>(text.size()), fileName_.c_str());
        if (length + 1 < text.size()) {
            const std::string stored(text.data(), length);
            return stored == kMissing ? defaultValue : Variant(stored);
        }
        text.resize(text.size() * 2);
    }
}

void ProfilePropertyBag::WriteProperty(const std::string& key, const Variant& value, const Variant& defaultValue) {
    const bool leaveOut = value == defaultValue;
    const std::string text = StoredText(value);
    if (!WritePrivateProfileStringA(section_.c_str(), key.c_str(), leaveOut ? nullptr : text.c_str(), fileName_.c_str()))
        throw ControlError(ErrorKind::StoreFailed, "cannot write the settings file " + fileName_);
}

}  // namespace controls
