// Win32 backend: names of any length, by way of the "\\?\" form.
#include "platform/win32/LongPath.h"

#include <cstring>

#include "platform/HostPaths.h"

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

std::wstring Widen(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), size, out.data(), length);
    return out;
}

std::string Narrow(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_ACP, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), size, out.data(), length, nullptr, nullptr);
    return out;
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
    if (text.rfind("\\\\?\\", 0) == 0) return text.substr(4);
    return text;
}

void CopyCut(char* field, std::size_t size, std::string_view text) {
    const std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

}  // namespace platform::win32
