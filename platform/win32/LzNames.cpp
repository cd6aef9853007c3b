// Win32 backend: GetExpandedNameA, forwarded to lz32. The system's function
// takes no buffer size, so it writes into room of its own first; the name
// comes back in the form it was given (a drive of the layer stays itself).
#include <array>
#include <cstring>
#include <string>

#include "platform/LzHeader.h"
#include "platform/win32/LongPath.h"

namespace {

constexpr std::int32_t kBadValue = -7;

// The expanded name as given: the system changed or removed only the last
// character of the name it was handed.
std::string AsGiven(std::string given, const std::string& handed, const std::string& expanded) {
    if (expanded.size() + 1 == handed.size() && !given.empty()) {
        given.pop_back();
    } else if (expanded.size() == handed.size() && !given.empty()) {
        given.back() = expanded.back();
    } else {
        return expanded;
    }
    return given;
}

// The first bytes of a file the layer's OpenFile opened. Its handle may be
// for the file's facts only, so the very same file is opened again to read.
DWORD ReadHeader(api::HFILE file, unsigned char* header, DWORD size) {
    const ::HANDLE opened = reinterpret_cast<::HANDLE>(static_cast<std::intptr_t>(file));
    const ::HANDLE reading = ReOpenFile(opened, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0);
    if (reading == reinterpret_cast<::HANDLE>(api::INVALID_HANDLE_VALUE)) return 0;
    DWORD got = 0;
    if (!ReadFile(reading, header, size, &got, nullptr)) got = 0;
    ::CloseHandle(reading);
    return got;
}

// The expanded name of a file whose name the system's function cannot take
// (it opens with OpenFile: no full name of 128 characters and more, nothing
// beyond ASCII): read the header through our own OpenFile, which takes any.
std::optional<std::string> ExpandedByLayer(const char* source) {
    api::OFSTRUCT record{};
    const api::HFILE file = api::OpenFile(source, &record, api::OF_READ);
    if (file == api::HFILE_ERROR) return std::nullopt;
    std::array<unsigned char, platform::kLzHeaderSize> header{};
    const DWORD got = ReadHeader(file, header.data(), static_cast<DWORD>(header.size()));
    api::CloseHandle(file);
    const int stored = platform::LzStoredCharacter(header.data(), got);
    return stored < 0 ? std::string(source) : platform::LzExpandedName(source, static_cast<char>(stored));
}

std::int32_t CopyOut(const std::string& expanded, char* buffer, DWORD size) {
    if (buffer == nullptr || expanded.size() >= size) return kBadValue;
    std::memcpy(buffer, expanded.c_str(), expanded.size() + 1);
    return 1;
}

}  // namespace

namespace api {

std::int32_t GetExpandedNameA(const char* lpszSource, char* lpszBuffer, DWORD cchBuffer) {
    if (lpszSource == nullptr) return LZERROR_BADINHANDLE;
    const auto name = platform::win32::ToSystemName(lpszSource);
    if (!name) return LZERROR_BADINHANDLE;
    if (platform::win32::OpenFileRefuses(*name) || platform::win32::NeedsWide(*name)) {
        const auto expanded = ExpandedByLayer(lpszSource);
        return expanded ? CopyOut(*expanded, lpszBuffer, cchBuffer) : LZERROR_BADINHANDLE;
    }
    std::string handed = name->text;
    std::string room(handed.size() + 2, '\0');
    const INT result = ::GetExpandedNameA(handed.data(), room.data());
    if (result < 0) return result;
    room.resize(std::strlen(room.c_str()));
    return CopyOut(AsGiven(lpszSource, handed, room), lpszBuffer, cchBuffer);
}

}  // namespace api
