// Win32 backend: GetExpandedNameA, forwarded to lz32. The system's function
// takes no buffer size, so it writes into room of its own first; the name
// comes back in the form it was given (a drive of the layer stays itself).
#include <cstring>
#include <string>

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

}  // namespace

namespace api {

std::int32_t GetExpandedNameA(const char* lpszSource, char* lpszBuffer, DWORD cchBuffer) {
    if (lpszSource == nullptr) return LZERROR_BADINHANDLE;
    const auto name = platform::win32::ToSystemName(lpszSource);
    if (!name) return LZERROR_BADINHANDLE;
    std::string handed = name->text;
    std::string room(handed.size() + 2, '\0');
    const INT result = ::GetExpandedNameA(handed.data(), room.data());
    if (result < 0) return result;
    room.resize(std::strlen(room.c_str()));
    const std::string expanded = AsGiven(lpszSource, handed, room);
    if (lpszBuffer == nullptr || expanded.size() >= cchBuffer) return kBadValue;
    std::memcpy(lpszBuffer, expanded.c_str(), expanded.size() + 1);
    return 1;
}

}  // namespace api
