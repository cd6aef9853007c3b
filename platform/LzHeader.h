// The header that the LZ compressor writes and the name it stands for: one
// rule for both backends' GetExpandedNameA.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// "SZDD", a fixed tail, the method byte 'A', the character that the name's
// final "_" stands for, and the original length.
inline constexpr std::size_t kLzHeaderSize = 14;

// The stored character of a compressed file from its first bytes, or -1
// when they are no header.
int LzStoredCharacter(const unsigned char* bytes, std::size_t size);

// The final "_" of the name becomes the stored character (a stored 0 drops
// it) when the name's last element holds a ".". A letter takes the case of
// the last letter of the whole text.
std::string LzExpandedName(std::string name, char stored);

}  // namespace platform
