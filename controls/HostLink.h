// A control's link to its host: the host's list of the controls placed on
// it, numbered 1 to Count, and the notice that a saved setting changed.
#pragma once

#include <cstdint>
#include <string>

#include "controls/ControlError.h"

namespace controls {

// An entry of the host's control list: which object it is, and nothing more
// to the control (the front end knows what it points at).
using HostEntry = void*;

class IHostSite {
public:
    virtual ~IHostSite() = default;
    // "Controls" of the object the control is placed on, then its "Count".
    virtual std::int32_t ParentControlsCount() = 0;
    // "Controls" with a position: the entry there. A position outside 1 to
    // Count raises OutOfRange; the list is never read past its end.
    virtual HostEntry ParentControls(std::int32_t position) = 0;
    // The named saved setting changed, so the next save must ask for it.
    virtual void PropertyChanged(const std::string& name) = 0;
};

}  // namespace controls
