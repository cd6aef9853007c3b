// What a results grid asks of the desktop: open a file or folder with its
// default application, and show a file in the file manager. Each front end
// gives the running desktop behind this interface; tests record what would
// go out instead.
#pragma once

#include <string>

namespace ui {

class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    // Opens the host path with the desktop's default application; false
    // when nothing took it, with the system's words for why in `why` where
    // it gives any.
    virtual bool Open(const std::string& hostPath, std::string& why) = 0;
    // Whether a file manager can show a file in its folder.
    virtual bool HasFileManager() = 0;
    // Asks the file manager to show the file's folder with the file
    // selected; false when the request did not go out.
    virtual bool ShowItem(const std::string& hostPath, std::string& why) = 0;
};

}  // namespace ui
