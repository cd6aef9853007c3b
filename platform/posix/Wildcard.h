// The system's file-name wildcard rule, for the POSIX directory enumeration.
// Letter case is ignored; "*" matches any run of characters (dots included,
// the empty run too) and "?" exactly one; trailing dots and blanks of the
// pattern are dropped; once the name is used up, any "." and "*" left at the
// end of the pattern succeed, so "a.*" matches "a" and "*.*" every name.
// The DOS wildcards of the file systems' own matching: "<" any run of
// characters short of the name's last dot, ">" one character (none at a dot
// or the end of the name, for the whole run of ">"), a double quote a dot
// (or nothing at the end of the name); a name equal to the pattern byte for
// byte also matches, as Linux names may hold those characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::posix {

class WildcardPattern {
public:
    explicit WildcardPattern(std::string_view pattern);

    bool Matches(std::string_view name) const;
    // True when the pattern names one entry: no "*", "?", "<", ">" or double quote.
    bool IsLiteral() const { return literal_; }
    // True when the name is the pattern exactly, letter case included.
    bool IsExactly(std::string_view name) const { return name == text_; }

private:
    bool MatchBytes(std::string_view name) const;
    bool MatchSuffix(std::string_view name) const;
    bool MatchCodePoints(std::string_view name) const;
    bool MatchDos(std::string_view name) const;

    std::string text_;             // after dropping trailing dots and blanks
    std::string foldedAscii_;      // text_ folded, when it is plain ASCII without "?"
    std::vector<char32_t> folded_;  // text_ folded, one code point per element
    bool matchesAll_ = false;      // "*", "*.*" and the like
    bool byBytes_ = false;
    bool bySuffix_ = false;        // "*" and then plain text, as in "*.mp3"
    bool literal_ = false;
    bool dos_ = false;             // holds "<", ">" or a double quote
};

// Order of the listing: bytes compared with a-z read as A-Z; names equal
// but for case in plain byte order. The first `from` bytes are known to be
// equal but for case.
bool ListedBefore(std::string_view a, std::string_view b, std::size_t from = 0);

}  // namespace platform::posix
