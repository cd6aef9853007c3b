// File-name wildcards, portable: the system's rule for the POSIX directory
// enumeration, and the plain rule on names as stored that --exclude uses
// on every system.
//
// Both ignore letter case; "*" matches any run of characters (dots
// included, the empty run too) and "?" exactly one. The system's rule also
// drops the pattern's trailing dots and blanks and, once the name is used
// up, lets any "." and "*" left at the end of the pattern succeed, so "a.*"
// matches "a" and "*.*" every name; a name equal to the pattern as typed,
// byte for byte, matches as well, so that a Linux name such as "x." can be
// named. Names are matched as the system shows them: an escaped stand-in
// (HostPaths.h) is one character, in the name and in the pattern alike.
// The system's rule also has the DOS wildcards of the file systems' own
// matching: "<" any run of characters short of the name's last dot, ">" one
// character (none at a dot or the end of the name, for the whole run of
// ">"), a double quote a dot (or nothing at the end of the name); a name
// equal to the pattern byte for byte also matches, as Linux names may hold
// those characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class WildcardPattern {
public:
    enum class Rule { System, AsStored };
    explicit WildcardPattern(std::string_view pattern, Rule rule = Rule::System);

    bool Matches(std::string_view name) const;
    // True when the pattern names one entry: no "*" or "?" (nor, by the
    // system's rule, "<", ">" or a double quote).
    bool IsLiteral() const { return literal_; }
    // How closely a name fits a pattern without wildcards, for the one entry
    // it chooses: 2 for the pattern as typed, byte for byte; 1 for the
    // pattern in its own letter case once trailing dots and blanks are
    // dropped; 0 for any other.
    int Closeness(std::string_view name) const;

private:
    bool MatchBytes(std::string_view name) const;
    bool MatchSuffix(std::string_view name) const;
    bool MatchCodePoints(std::string_view name) const;
    bool MatchDos(std::string_view name) const;

    std::string text_;             // after dropping trailing dots and blanks (system rule)
    std::string typed_;            // as typed, when that differs from text_
    std::string foldedAscii_;      // text_ folded, when it is plain ASCII without "?"
    std::vector<char32_t> folded_;  // text_ folded, one code point per element
    bool usedUpRule_ = true;       // a used-up name leaves "." and "*" matching
    bool matchesAll_ = false;      // "*", "*.*" and the like
    bool byBytes_ = false;
    bool bySuffix_ = false;        // "*" and then plain text, as in "*.mp3"
    bool literal_ = false;
    bool dos_ = false;  // the system's rule, and the pattern holds "<", ">" or a double quote
};

}  // namespace platform
