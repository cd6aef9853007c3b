// Win32 backend: names of any length, by way of the "\\?\" form.
#include "platform/win32/LongPath.h"

#include <algorithm>
#include <cstring>

#include "platform/HostPaths.h"
#include "platform/SearchPath.h"
#include "platform/WideText.h"

namespace platform::win32 {

std::optional<SystemName> ToSystemName(std::string_view name) {
    auto mapped = ToHostPath(name);
    if (!mapped) return std::nullopt;
    std::wstring full = FullPath(*mapped);
    const bool isLong = full.size() >= kLongName;
    return SystemName{std::move(*mapped), std::move(full), isLong};
}

bool OpenFileRefuses(const SystemName& name) {
    // Every UTF-16 unit is a byte or more, so only a short name needs its bytes counted.
    return name.full.size() > kOpenFileLimit || Narrow(name.full).size() > kOpenFileLimit;
}

// Our own conversion, not the code page's: it keeps lone surrogates, and
// it is UTF-8 even where the system ignores the manifest's code page.
std::wstring Widen(std::string_view text) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    const std::u16string wide = Utf8ToWide(text);
    return std::wstring(reinterpret_cast<const wchar_t*>(wide.data()), wide.size());
}

std::string Narrow(std::wstring_view text) {
    return WideToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}

bool NeedsWide(const SystemName& name) {
    return name.isLong || std::any_of(name.text.begin(), name.text.end(), [](char c) { return (c & 0x80) != 0; });
}

std::wstring WideName(const SystemName& name) { return name.isLong ? ExtendedPath(name) : Widen(name.text); }

std::wstring WideSearchPath(const SystemName& name) {
    const auto parts = SplitSearchPath(name.text);
    if (!name.isLong || parts.pattern.empty()) return WideName(name);
    std::wstring folder = ExtendedPath(parts.folder.empty() ? std::string(".") : std::string(parts.folder));
    if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
    // Trailing blanks go as the system's normalisation takes them from a
    // short search text; its trailing dots stay, as they do there.
    std::string_view pattern = parts.pattern;
    const auto last = pattern.find_last_not_of(' ');
    if (last != std::string_view::npos) pattern = pattern.substr(0, last + 1);
    return folder + Widen(pattern);
}

std::wstring FullPath(std::string_view text) {
    const std::wstring wide = Widen(text);
    if (wide.rfind(L"\\\\?\\", 0) == 0) return wide;
    const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
    full.resize(length < needed ? length : 0);
    return full;
}

std::wstring ExtendedPath(const SystemName& name) {
    const std::wstring& full = name.full;
    if (full.rfind(L"\\\\?\\", 0) == 0) return full;
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

std::wstring ExtendedPath(const std::string& text) { return ExtendedPath(SystemName{text, FullPath(text), true}); }

std::string WithoutExtendedPrefix(std::string text) {
    if (text.rfind("\\\\?\\UNC\\", 0) == 0) return "\\\\" + text.substr(8);
    if (text.rfind("\\\\?\\", 0) == 0 && HasDriveSpec(std::string_view(text).substr(4))) return text.substr(4);
    return text;
}

std::optional<std::string> ParentFolderText(std::string_view path) {
    std::size_t rootEnd = 0;  // the length of the root, which has no parent
    if (path.rfind("\\\\?\\Volume{", 0) == 0) {
        rootEnd = path.find('}');
        if (rootEnd == std::string_view::npos) return std::nullopt;
        ++rootEnd;
    }
    const auto last = path.find_last_not_of("\\/");
    if (last == std::string_view::npos || last < rootEnd) return std::nullopt;
    const auto cut = path.find_last_of("\\/", last);
    if (cut == std::string_view::npos || cut < rootEnd) return std::nullopt;
    return std::string(path.substr(0, cut + 1));
}

std::string OnMountedFolder(std::string guidPath, std::string_view mountedFolder) {
    const auto end = guidPath.rfind("\\\\?\\Volume{", 0) == 0 ? guidPath.find("}\\") : std::string::npos;
    if (end == std::string::npos || mountedFolder.empty()) return guidPath;
    std::string folder(mountedFolder);
    if (!IsPathSeparator(folder.back())) folder += '\\';
    return folder + guidPath.substr(end + 2);
}

void CopyCut(char* field, std::size_t size, std::string_view text) {
    const std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

}  // namespace platform::win32
