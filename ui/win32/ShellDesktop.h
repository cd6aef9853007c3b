// The Windows desktop behind the grid's desktop services: the shell opens
// a file with its default application (ShellExecuteExW, "open") and shows a
// file selected in its folder (SHOpenFolderAndSelectItems), both on a
// thread whose COM is apartment-threaded without OLE 1 DDE, as their pages
// ask. The drag loop (DoDragDrop) and the popup menu's loop
// (TrackPopupMenu) are here too: they hold the thread until the user is
// done, so tests replace them with the rest.
#pragma once

#include "platform/win32/System.h"

#include <objidl.h>

#include <functional>
#include <optional>
#include <string>

#include "ui/DesktopServices.h"

namespace ui::win32 {

class Desktop : public DesktopServices {
public:
    // Offers the data to a drop target with these effects allowed
    // (DROPEFFECT_*), dropped when `button` (MK_LBUTTON or MK_RBUTTON), the
    // one that began the drag, is let go; the effect the target chose.
    virtual DWORD DragOut(IDataObject* data, DWORD allowed, DWORD button) = 0;
    // Shows the popup menu at a screen point for its owner; the chosen
    // entry's identifier, or 0.
    virtual UINT TrackMenu(HMENU menu, HWND owner, POINT at) = 0;
};

// What the desktop asks of the system, each replaceable in tests.
struct ShellCalls {
    // COM (CoInitializeEx, apartment-threaded, COINIT_DISABLE_OLE1DDE)
    // and OLE for drags on this thread; the first failure, else S_OK.
    std::function<HRESULT()> start;
    // Undoes a start that succeeded.
    std::function<void()> stop;
    // ShellExecuteExW "open" of a path: 0, or the system's error code.
    std::function<DWORD(const std::wstring& path)> open;
    // SHParseDisplayName and SHOpenFolderAndSelectItems of a path.
    std::function<HRESULT(const std::wstring& path)> show;
    // GetShortPathNameW of an existing path, without the "\\?\" it is
    // asked with; empty when the system gives none.
    std::function<std::wstring(const std::wstring& path)> shortForm;
};
ShellCalls SystemShell();

// The text the shell is handed for a full path: the shell's functions take
// paths of fewer than MAX_PATH characters (its buffers are that long, and
// no page of ShellExecuteExW or SHParseDisplayName promises more), so a
// longer path goes as its short form when that fits; nullopt when nothing
// fits, and the caller says which file could not be handed over.
std::optional<std::wstring> ShellPath(const std::wstring& full, const ShellCalls& calls);

class ShellDesktop : public Desktop {
public:
    explicit ShellDesktop(ShellCalls calls = SystemShell());
    ~ShellDesktop() override;
    ShellDesktop(const ShellDesktop&) = delete;
    ShellDesktop& operator=(const ShellDesktop&) = delete;

    // Each says why in `why` when COM did not start: the shell is not called then.
    bool Open(const std::string& hostPath, std::string& why) override;
    // Explorer, or whatever shell stands in for it, always answers.
    bool HasFileManager() override { return true; }
    bool ShowItem(const std::string& hostPath, std::string& why) override;
    DWORD DragOut(IDataObject* data, DWORD allowed, DWORD button) override;
    UINT TrackMenu(HMENU menu, HWND owner, POINT at) override;

private:
    // The shell's text for the path, or false with why there is none.
    bool Ready(const std::string& hostPath, std::wstring& path, std::string& why) const;

    ShellCalls calls_;
    HRESULT started_;
};

// The system's words for an error code, one line ending in ".", its
// inserts (%1 to %99) filled with `insert` (the file's name), or taken out
// when that is empty.
std::string SystemMessage(DWORD error, const std::string& insert);

}  // namespace ui::win32
