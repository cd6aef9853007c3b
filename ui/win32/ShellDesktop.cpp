#include "ui/win32/ShellDesktop.h"

#include <ole2.h>
#include <shellapi.h>
#include <shlobj.h>

#include "platform/win32/LongPath.h"
#include "ui/win32/DragData.h"

namespace ui::win32 {

std::string SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = length > 0 ? platform::win32::Narrow({text, length}) : std::string();
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    if (message.empty()) message = "error " + std::to_string(error);
    if (message.back() != '.') message += '.';
    return message;
}

ShellDesktop::ShellDesktop() : oleReady_(SUCCEEDED(OleInitialize(nullptr))) {}

ShellDesktop::~ShellDesktop() {
    if (oleReady_) OleUninitialize();
}

// No dialog of the shell's own: a failure goes to the status line.
bool ShellDesktop::Open(const std::string& hostPath, std::string& why) {
    const std::wstring file = platform::win32::Widen(hostPath);
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    request.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    request.lpVerb = L"open";
    request.lpFile = file.c_str();
    request.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&request)) return true;
    why = SystemMessage(GetLastError());
    return false;
}

// A full item list with no children: the shell opens its folder and selects it.
bool ShellDesktop::ShowItem(const std::string& hostPath, std::string& why) {
    PIDLIST_ABSOLUTE item = nullptr;
    HRESULT result = SHParseDisplayName(platform::win32::Widen(hostPath).c_str(), nullptr, &item, 0, nullptr);
    if (SUCCEEDED(result)) {
        result = SHOpenFolderAndSelectItems(item, 0, nullptr, 0);
        CoTaskMemFree(item);
    }
    if (SUCCEEDED(result)) return true;
    why = SystemMessage(static_cast<DWORD>(result));
    return false;
}

DWORD ShellDesktop::DragOut(IDataObject* data, DWORD allowed) {
    if (!oleReady_) return DROPEFFECT_NONE;
    auto* source = new DropSource;
    DWORD effect = DROPEFFECT_NONE;
    DoDragDrop(data, source, allowed, &effect);
    source->Release();
    return effect;
}

UINT ShellDesktop::TrackMenu(HMENU menu, HWND owner, POINT at) {
    return static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, owner, nullptr));
}

}  // namespace ui::win32
