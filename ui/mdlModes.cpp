#include "ui/mdlModes.h"

#include "platform/runtime/AppTitle.h"

namespace mdlModes {

std::string gsAppName;
std::string gsAppVersion;
std::string gsTitleColor;

void InitAppInfo() {
    gsAppName = "Tarnwick";
    gsAppVersion = "1.0";
    rt::SetAppTitle(gsAppName + " " + gsAppVersion);
    gsTitleColor = "8421631";  // 0x8080FF: red 255, green 128, blue 128
}

}  // namespace mdlModes
