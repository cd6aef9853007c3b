// Comparing texts without regard to letter case, as the system does for file
// names and collection keys. Texts are UTF-8 bytes that need not be valid:
// a byte that does not start a valid sequence stands for itself, so every
// name can still be compared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// Stands for a byte that is not part of a valid UTF-8 sequence: such bytes
// come back as kInvalidByteBase + byte, above every code point.
inline constexpr char32_t kInvalidByteBase = 0x110000;

// The code point at pos, and pos moved past it. pos must be below the size.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// The upper-case form used for comparisons: a-z as A-Z, other letters by
// their simple upper-case mapping. A non-ASCII letter never folds onto an
// ASCII one (so U+017F long s stays apart from S), which keeps ASCII bytes
// comparable byte by byte.
char32_t FoldCodePoint(char32_t c);

// ASCII letters folded alone: the cheap test for texts known to be ASCII.
inline char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Order of a folder listing, also used wherever names are sorted: bytes
// compared with a-z read as A-Z; names equal but for case in plain byte
// order. Negative, zero or positive as a comes before, with or after b. The
// first `from` bytes are known to be equal but for case.
inline int ListingCompare(std::string_view a, std::string_view b, std::size_t from = 0) {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = from; i < common; ++i) {
        const auto x = static_cast<unsigned char>(FoldAscii(a[i]));
        const auto y = static_cast<unsigned char>(FoldAscii(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

inline bool ListedBefore(std::string_view a, std::string_view b, std::size_t from = 0) {
    return ListingCompare(a, b, from) < 0;
}

// The first eight bytes with a-z read as A-Z, the first byte highest: keys
// compare as the names' beginnings do in the listing order, so a sort
// compares whole names only where the keys are equal.
inline std::uint64_t ListingKey(std::string_view name) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 8; ++i)
        key = (key << 8) | (i < name.size() ? static_cast<unsigned char>(FoldAscii(name[i])) : 0u);
    return key;
}

// The whole text folded, as UTF-8 again; invalid bytes are kept as they are.
std::string FoldText(std::string_view text);

}  // namespace rt
