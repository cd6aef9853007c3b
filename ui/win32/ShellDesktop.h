// The Windows desktop behind the grid's desktop services: the shell opens
// a file with its default application (ShellExecuteExW, "open") and shows a
// file selected in its folder (SHOpenFolderAndSelectItems). The drag loop
// (DoDragDrop) and the popup menu's loop (TrackPopupMenu) are here too:
// they hold the thread until the user is done, so tests replace them with
// the rest.
#pragma once

#include "platform/win32/System.h"

#include <objidl.h>

#include <string>

#include "ui/DesktopServices.h"

namespace ui::win32 {

class Desktop : public DesktopServices {
public:
    // Offers the data to a drop target with these effects allowed
    // (DROPEFFECT_*); the effect the target chose.
    virtual DWORD DragOut(IDataObject* data, DWORD allowed) = 0;
    // Shows the popup menu at a screen point for its owner; the chosen
    // entry's identifier, or 0.
    virtual UINT TrackMenu(HMENU menu, HWND owner, POINT at) = 0;
};

class ShellDesktop : public Desktop {
public:
    // COM and OLE for the shell's calls and drags, on this thread.
    ShellDesktop();
    ~ShellDesktop() override;
    ShellDesktop(const ShellDesktop&) = delete;
    ShellDesktop& operator=(const ShellDesktop&) = delete;

    bool Open(const std::string& hostPath, std::string& why) override;
    // Explorer, or whatever shell stands in for it, always answers.
    bool HasFileManager() override { return true; }
    bool ShowItem(const std::string& hostPath, std::string& why) override;
    DWORD DragOut(IDataObject* data, DWORD allowed) override;
    UINT TrackMenu(HMENU menu, HWND owner, POINT at) override;

private:
    bool oleReady_ = false;
};

// The system's words for an error code, without the line end, ending in ".".
std::string SystemMessage(DWORD error);

}  // namespace ui::win32
