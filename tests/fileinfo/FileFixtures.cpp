#include "tests/fileinfo/FileFixtures.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace fileinfo_test {

#ifdef _WIN32
void SetTimes(const std::filesystem::path& path, std::int64_t accessSeconds, std::int64_t writeSeconds,
              long nanoseconds) {
    const auto time = [nanoseconds](std::int64_t seconds) {
        const auto ticks = static_cast<std::uint64_t>((seconds + 11644473600LL) * 10000000LL + nanoseconds / 100);
        return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    };
    const HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const FILETIME access = time(accessSeconds), write = time(writeSeconds);
    SetFileTime(file, nullptr, &access, &write);
    CloseHandle(file);
}
#else
void SetTimes(const std::filesystem::path& path, std::int64_t accessSeconds, std::int64_t writeSeconds,
              long nanoseconds) {
    const timespec times[2] = {{accessSeconds, nanoseconds}, {writeSeconds, nanoseconds}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}
#endif

}  // namespace fileinfo_test
