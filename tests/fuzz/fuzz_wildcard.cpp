// The wildcard matcher against a plain reference written from the rules
// alone (the DOS wildcards "<", ">" and '"' among them): a table over
// (pattern, name) positions, its own UTF-8 reading and its own letter-case
// rule, escaped stand-ins one character each. Input: pattern, NUL, name.
#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/Wildcard.h"

namespace {

constexpr char32_t kByteBase = 0x110000;  // an invalid byte b reads as kByteBase + b

constexpr char32_t kEscape = 0xF01B;      // put before a host U+F05C or U+F01B
constexpr char32_t kStandIn = 0xF05C;     // a host "\"
constexpr char32_t kEscaped = 0x400000;   // an escaped character, as one

// One character per valid UTF-8 sequence, else one per byte; an escape and
// the character it escapes are one.
std::vector<char32_t> Characters(std::string_view text) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // F8 to FF never lead a sequence (their low bits would pass for F0 to F7).
        const std::size_t size = b < 0x80 ? 1 : b >= 0xF8 ? 0 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
        char32_t c = size == 1 ? b : size == 2 ? b & 0x1F : size == 3 ? b & 0x0F : b & 0x07;
        bool ok = size != 0 && i + size <= text.size();
        for (std::size_t k = 1; ok && k < size; ++k) {
            ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
            c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        ok = ok && c >= kSmallest[size] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        const char32_t read = ok ? c : kByteBase + b;
        if (!out.empty() && out.back() == kEscape && (read == kStandIn || read == kEscape))
            out.back() = kEscaped + read;
        else
            out.push_back(read);
        i += ok ? size : 1;
    }
    return out;
}

// Letters that case mapping links in either direction are one letter; a
// non-ASCII letter is never linked to an ASCII one. The smallest member of
// that small family stands for it.
char32_t CaseKey(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (c >= kByteBase || utf8 == nullptr) return c;
    const auto lower = [](char32_t x) { return static_cast<char32_t>(towlower_l(x, utf8)); };
    const auto upper = [](char32_t x) { return static_cast<char32_t>(towupper_l(x, utf8)); };
    char32_t key = c;
    for (char32_t other : {lower(c), upper(c), lower(upper(c)), upper(lower(c))})
        if (other >= 0x80) key = std::min(key, other);
    return key;
}

std::string_view DropTrailingDotsAndBlanks(std::string_view pattern) {
    std::string_view out = pattern;
    while (!out.empty() && (out.back() == '.' || out.back() == ' ')) out.remove_suffix(1);
    return out.empty() ? pattern : out;
}

// The DOS wildcards of the file systems' matching: "<" any run short of
// the name's last dot, ">" one character (at a dot or the end, the whole run
// of them none), '"' a dot or nothing at the end.
constexpr char32_t kDosStar = '<', kDosQm = '>', kDosDot = '"';

bool ReferenceMatch(std::string_view patternText, std::string_view nameText) {
    if (patternText == nameText) return true;  // a name as typed always matches
    const std::string_view trimmed = DropTrailingDotsAndBlanks(patternText);
    const bool dos = trimmed.find_first_of("<>\"") != std::string_view::npos;
    if (dos && nameText == trimmed) return true;  // a Linux name holding them, by its own name
    const auto p = Characters(trimmed);
    const auto n = Characters(nameText);
    std::size_t lastDot = n.size();
    for (std::size_t j = 0; j < n.size(); ++j)
        if (n[j] == '.') lastDot = j;
    // done[i][j]: pattern from i matches name from j.
    std::vector<std::vector<char>> done(p.size() + 1, std::vector<char>(n.size() + 1, 0));
    for (std::size_t i = p.size() + 1; i-- > 0;) {
        for (std::size_t j = n.size() + 1; j-- > 0;) {
            bool result;
            if (j == n.size()) {  // a used-up name: only "." and the stars and ">" and '"' may remain
                const bool empties = i < p.size() && (p[i] == '.' || p[i] == '*' || p[i] == kDosStar ||
                                                      p[i] == kDosQm || p[i] == kDosDot);
                result = i == p.size() || (empties && done[i + 1][j]);
            } else if (i == p.size()) {
                result = false;
            } else if (p[i] == '*') {
                result = done[i + 1][j] || done[i][j + 1];
            } else if (p[i] == kDosStar) {
                result = done[i + 1][j] || (j != lastDot && done[i][j + 1]);
            } else if (p[i] == kDosQm && n[j] == '.') {
                std::size_t k = i;
                while (k < p.size() && p[k] == kDosQm) ++k;
                result = done[k][j];
            } else if (p[i] == kDosDot) {
                result = n[j] == '.' && done[i + 1][j + 1];
            } else {
                result = (p[i] == '?' || p[i] == kDosQm || CaseKey(p[i]) == CaseKey(n[j])) && done[i + 1][j + 1];
            }
            done[i][j] = result;
        }
    }
    return done[0][0];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto nul = input.find('\0');
    if (nul == std::string_view::npos || size > 512) return -1;
    const std::string_view pattern = input.substr(0, nul);
    const std::string_view name = input.substr(nul + 1);
    if (name.empty() || name.find('\0') != std::string_view::npos) return -1;  // no such file name
    if (platform::WildcardPattern(pattern).Matches(name) != ReferenceMatch(pattern, name)) std::abort();
    return 0;
}
