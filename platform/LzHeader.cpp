#include "platform/LzHeader.h"

#include <array>
#include <cstring>

namespace platform {

namespace {

constexpr std::array<unsigned char, 9> kSignature = {0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27, 0x33, 'A'};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char InCaseOf(char letter, char model) {
    const bool upper = model >= 'A' && model <= 'Z';
    if (upper && letter >= 'a' && letter <= 'z') return static_cast<char>(letter - 'a' + 'A');
    if (!upper && letter >= 'A' && letter <= 'Z') return static_cast<char>(letter - 'A' + 'a');
    return letter;
}

}  // namespace

int LzStoredCharacter(const unsigned char* bytes, std::size_t size) {
    if (size < kLzHeaderSize || std::memcmp(bytes, kSignature.data(), kSignature.size()) != 0) return -1;
    return bytes[kSignature.size()];
}

std::string LzExpandedName(std::string name, char stored) {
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

}  // namespace platform
