// POSIX backend: GetExpandedNameA, the name that an LZ-compressed file had
// before compression, from the header that the compressor writes.
#include <unistd.h>

#include <array>
#include <cstring>
#include <string>

#include "platform/mAPIConstants.h"
#include "platform/LzHeader.h"
#include "platform/posix/Files.h"
#include "platform/posix/LongPath.h"

namespace {

constexpr std::int32_t kBadInHandle = -1;
constexpr std::int32_t kBadValue = -7;

// The stored character of a compressed file, or -1 when the file does not
// begin with the header.
int StoredCharacter(int fd) {
    std::array<unsigned char, platform::kLzHeaderSize> header{};
    std::size_t got = 0;
    while (got < header.size()) {
        const ssize_t n = read(fd, header.data() + got, header.size() - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return platform::LzStoredCharacter(header.data(), got);
}

}  // namespace

namespace api {

std::int32_t GetExpandedNameA(const char* lpszSource, char* lpszBuffer, DWORD cchBuffer) {
    if (lpszSource == nullptr) return kBadInHandle;
    DWORD error = 0;
    const platform::posix::UniqueFd fd(platform::posix::OpenForReading(lpszSource, error));
    if (!fd.valid()) return kBadInHandle;
    const int stored = StoredCharacter(fd.get());
    const std::string name = stored < 0 ? std::string(lpszSource) : platform::LzExpandedName(lpszSource, static_cast<char>(stored));
    if (lpszBuffer == nullptr || name.size() >= cchBuffer) return kBadValue;
    std::memcpy(lpszBuffer, name.c_str(), name.size() + 1);
    return 1;
}

}  // namespace api
