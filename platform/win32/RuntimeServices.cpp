// Win32 backend: what the portable run time asks of the system (the file
// information of an open name for lengths, the invariant locale's case
// table).
#include "platform/RuntimeServices.h"

#include "platform/win32/LongPath.h"

namespace platform {

Measurement MeasureName(std::string_view name) {
    Measurement out;
    const auto system = win32::ToSystemName(name);
    if (!system) {
        out.error = "path not found";
        return out;
    }
    // The file's facts only (no share mode is met, nothing read), links
    // followed. The standard record holds the length without the volume's
    // serial number, which costs a round trip to another process under Wine.
    const ::HANDLE file = CreateFileW(win32::ExtendedPath(*system).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    ::FILE_STANDARD_INFO info{};
    if (file == reinterpret_cast<::HANDLE>(api::INVALID_HANDLE_VALUE) ||
        !::GetFileInformationByHandleEx(file, FileStandardInfo, &info, sizeof info)) {
        out.error = "error " + std::to_string(GetLastError());
        if (file != reinterpret_cast<::HANDLE>(api::INVALID_HANDLE_VALUE)) ::CloseHandle(file);
        return out;
    }
    ::CloseHandle(file);
    out.reached = true;
    out.folder = info.Directory != 0;
    out.length = info.EndOfFile.QuadPart;
    return out;
}

namespace {

// One code point through LCMapStringEx with the given mapping; c itself
// when the mapping gives none.
char32_t MapCase(char32_t c, DWORD mapping) {
    wchar_t in[2];
    int length = 1;
    if (c >= 0x10000) {
        in[0] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
        in[1] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        length = 2;
    } else {
        in[0] = static_cast<wchar_t>(c);
    }
    wchar_t out[4] = {};
    const int got = LCMapStringEx(LOCALE_NAME_INVARIANT, mapping, in, length, out, 4, nullptr, nullptr, 0);
    if (got == 1) return out[0];
    if (got == 2 && out[0] >= 0xD800 && out[0] < 0xDC00)
        return 0x10000 + ((static_cast<char32_t>(out[0]) - 0xD800) << 10) + (static_cast<char32_t>(out[1]) - 0xDC00);
    return c;
}

}  // namespace

char32_t SystemUpperCase(char32_t c) { return MapCase(c, LCMAP_UPPERCASE); }
char32_t SystemLowerCase(char32_t c) { return MapCase(c, LCMAP_LOWERCASE); }

}  // namespace platform
