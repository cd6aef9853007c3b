#include "ui/win32/ShellDesktop.h"

#include <ole2.h>
#include <shellapi.h>
#include <shlobj.h>

#include <array>

#include "platform/win32/LongPath.h"
#include "ui/win32/DragData.h"

namespace ui::win32 {

namespace {

// FormatMessage reads one argument for every insert it meets, %1 to %99:
// each of them is the same text, so no insert reads past the array.
constexpr std::size_t kInserts = 99;

std::string Trimmed(std::string message) {
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    const std::size_t first = message.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : message.substr(first);
}

// The last element of a path: what the system's words name.
std::string NameOf(const std::string& hostPath) { return hostPath.substr(hostPath.find_last_of("\\/") + 1); }

HRESULT StartCom() {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    if (FAILED(com)) return com;
    const HRESULT ole = OleInitialize(nullptr);  // the same apartment, counted once more
    if (SUCCEEDED(ole)) return S_OK;
    CoUninitialize();
    return ole;
}

void StopCom() {
    OleUninitialize();
    CoUninitialize();
}

// No dialog of the shell's own: a failure goes to the status line.
DWORD ShellOpen(const std::wstring& path) {
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    request.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    request.lpVerb = L"open";
    request.lpFile = path.c_str();
    request.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&request) ? 0 : GetLastError();
}

// A full item list with no children: the shell opens its folder and selects it.
HRESULT ShellShow(const std::wstring& path) {
    PIDLIST_ABSOLUTE item = nullptr;
    HRESULT result = SHParseDisplayName(path.c_str(), nullptr, &item, 0, nullptr);
    if (SUCCEEDED(result)) {
        result = SHOpenFolderAndSelectItems(item, 0, nullptr, 0);
        CoTaskMemFree(item);
    }
    return result;
}

// Asked in the "\\?\" form, which takes a path of any length.
std::wstring ShortForm(const std::wstring& path) {
    const std::wstring extended = platform::win32::ExtendedPath(platform::win32::SystemName{{}, path, true});
    const DWORD needed = GetShortPathNameW(extended.c_str(), nullptr, 0);
    if (needed == 0) return {};
    std::wstring out(needed, L'\0');
    const DWORD length = GetShortPathNameW(extended.c_str(), out.data(), needed);
    out.resize(length < needed ? length : 0);
    return platform::win32::Widen(platform::win32::WithoutExtendedPrefix(platform::win32::Narrow(out)));
}

}  // namespace

std::string SystemMessage(DWORD error, const std::string& insert) {
    const std::wstring text = platform::win32::Widen(insert);
    std::array<DWORD_PTR, kInserts> arguments;
    arguments.fill(reinterpret_cast<DWORD_PTR>(text.c_str()));
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ARGUMENT_ARRAY,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0,
                       reinterpret_cast<va_list*>(arguments.data()));
    std::string message = Trimmed(length > 0 ? platform::win32::Narrow({buffer, length}) : std::string());
    LocalFree(buffer);
    if (message.empty()) message = "error " + std::to_string(error);
    if (message.back() != '.') message += '.';
    return message;
}

ShellCalls SystemShell() { return {StartCom, StopCom, ShellOpen, ShellShow, ShortForm}; }

std::optional<std::wstring> ShellPath(const std::wstring& full, const ShellCalls& calls) {
    if (full.size() < MAX_PATH) return full;
    std::wstring shortened = calls.shortForm(full);
    if (!shortened.empty() && shortened.size() < MAX_PATH) return shortened;
    return std::nullopt;
}

ShellDesktop::ShellDesktop(ShellCalls calls) : calls_(std::move(calls)), started_(calls_.start()) {}

ShellDesktop::~ShellDesktop() {
    if (SUCCEEDED(started_)) calls_.stop();
}

bool ShellDesktop::Ready(const std::string& hostPath, std::wstring& path, std::string& why) const {
    if (FAILED(started_)) {
        why = "the shell cannot be asked, as COM did not start: " + SystemMessage(static_cast<DWORD>(started_), "");
        return false;
    }
    const std::wstring full = platform::win32::Widen(hostPath);
    if (const std::optional<std::wstring> shell = ShellPath(full, calls_)) {
        path = *shell;
        return true;
    }
    why = "its full path of " + std::to_string(full.size()) +
          " characters is too long for the shell, and its volume gives no short form of it.";
    return false;
}

bool ShellDesktop::Open(const std::string& hostPath, std::string& why) {
    std::wstring path;
    if (!Ready(hostPath, path, why)) return false;
    const DWORD error = calls_.open(path);
    if (error == 0) return true;
    why = SystemMessage(error, NameOf(hostPath));
    return false;
}

bool ShellDesktop::ShowItem(const std::string& hostPath, std::string& why) {
    std::wstring path;
    if (!Ready(hostPath, path, why)) return false;
    const HRESULT result = calls_.show(path);
    if (SUCCEEDED(result)) return true;
    why = SystemMessage(static_cast<DWORD>(result), NameOf(hostPath));
    return false;
}

DWORD ShellDesktop::DragOut(IDataObject* data, DWORD allowed, DWORD button) {
    if (FAILED(started_)) return DROPEFFECT_NONE;
    auto* source = new DropSource(button);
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
