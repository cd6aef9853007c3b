// POSIX backend: GetExpandedNameA, the name that an LZ-compressed file had
// before compression, from the header that the compressor writes.
#include <unistd.h>

#include <array>
#include <cstring>
#include <string>

#include "fsutil/mAPIConstants.h"
#include "platform/posix/Files.h"
#include "platform/posix/LongPath.h"

namespace {

constexpr std::int32_t kBadInHandle = -1;
constexpr std::int32_t kBadValue = -7;

// "SZDD", a fixed tail, the method byte 'A', the character that the name's
// final "_" stands for, and the original length.
constexpr std::array<unsigned char, 9> kSignature = {0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27, 0x33, 'A'};
constexpr std::size_t kHeaderSize = 14;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char InCaseOf(char letter, char model) {
    const bool upper = model >= 'A' && model <= 'Z';
    if (upper && letter >= 'a' && letter <= 'z') return static_cast<char>(letter - 'a' + 'A');
    if (!upper && letter >= 'A' && letter <= 'Z') return static_cast<char>(letter - 'A' + 'a');
    return letter;
}

// The stored character of a compressed file, or -1 when the file does not
// begin with the header.
int StoredCharacter(int fd) {
    std::array<unsigned char, kHeaderSize> header{};
    std::size_t got = 0;
    while (got < header.size()) {
        const ssize_t n = read(fd, header.data() + got, header.size() - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got < header.size() || std::memcmp(header.data(), kSignature.data(), kSignature.size()) != 0) return -1;
    return header[kSignature.size()];
}

// The final "_" of the name becomes the stored character (a stored 0 drops
// it) when the name's last element holds a ".". A letter takes the case of
// the last letter of the whole text.
std::string ExpandName(std::string name, char stored) {
    const auto lastElement = name.find_last_of("\\/:");
    const auto start = lastElement == std::string::npos ? 0 : lastElement + 1;
    if (name.empty() || name.back() != '_' || name.find('.', start) == std::string::npos) return name;
    if (stored == '\0') {
        name.pop_back();
        return name;
    }
    if (IsAsciiLetter(stored)) {
        char model = 'a';
        for (auto it = name.rbegin(); it != name.rend(); ++it)
            if (IsAsciiLetter(*it)) {
                model = *it;
                break;
            }
        stored = InCaseOf(stored, model);
    }
    name.back() = stored;
    return name;
}

}  // namespace

namespace api {

std::int32_t GetExpandedNameA(const char* lpszSource, char* lpszBuffer, DWORD cchBuffer) {
    if (lpszSource == nullptr) return kBadInHandle;
    DWORD error = 0;
    const platform::posix::UniqueFd fd(platform::posix::OpenForReading(lpszSource, error));
    if (!fd.valid()) return kBadInHandle;
    const int stored = StoredCharacter(fd.get());
    const std::string name = stored < 0 ? std::string(lpszSource) : ExpandName(lpszSource, static_cast<char>(stored));
    if (lpszBuffer == nullptr || name.size() >= cchBuffer) return kBadValue;
    std::memcpy(lpszBuffer, name.c_str(), name.size() + 1);
    return 1;
}

}  // namespace api
