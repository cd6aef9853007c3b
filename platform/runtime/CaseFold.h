// Comparing texts without regard to letter case, as the system does for file
// names and collection keys. Texts are UTF-8 bytes that need not be valid:
// a byte that does not start a valid sequence stands for itself, so every
// name can still be compared.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// Stands for a byte that is not part of a valid UTF-8 sequence: such bytes
// come back as kInvalidByteBase + byte, above every code point.
inline constexpr char32_t kInvalidByteBase = 0x110000;

// The code point at pos, and pos moved past it. pos must be below the size.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// The form used for comparisons: a-z as A-Z, other letters as the upper-case
// form of their lower-case form, so that two letters meet whenever simple case
// folding joins them. A non-ASCII letter never folds onto an ASCII one (so
// U+017F long s stays apart from S), which keeps ASCII bytes comparable byte
// by byte.
char32_t FoldCodePoint(char32_t c);

// ASCII letters folded alone: the cheap test for texts known to be ASCII.
inline char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The code point as UTF-8; one that stands for an invalid byte as that byte.
void AppendUtf8(std::string& out, char32_t c);

// The whole text folded, as UTF-8 again; invalid bytes are kept as they are.
std::string FoldText(std::string_view text);

}  // namespace rt
