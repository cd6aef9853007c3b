// The application-wide title that the run time keeps for the process,
// distinct from any window caption.
#pragma once

#include <string>

namespace rt {

void SetAppTitle(const std::string& title);
const std::string& AppTitle();

}  // namespace rt
