// The application's identity values: process-wide, empty until the first
// InitAppInfo, then fixed for the life of the process.
#pragma once

#include <string>

namespace mdlModes {

extern std::string gsAppName;     // the product name
extern std::string gsAppVersion;  // the version
extern std::string gsTitleColor;  // the title strip colour, 0x00BBGGRR as decimal text

// Sets the identity values and the application title. Idempotent.
void InitAppInfo();

}  // namespace mdlModes
