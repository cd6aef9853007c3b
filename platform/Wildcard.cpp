#include "platform/Wildcard.h"

#include <algorithm>

#include "platform/HostPaths.h"
#include "platform/runtime/CaseFold.h"

namespace platform {

namespace {

// Drops trailing dots and blanks, unless nothing would remain ("." and ".."
// still name those entries).
std::string_view TrimPattern(std::string_view pattern) {
    const auto last = pattern.find_last_not_of(". ");
    return last == std::string_view::npos ? pattern : pattern.substr(0, last + 1);
}

// What a used-up name leaves matchable: stars, and under the system's
// rule dots too.
template <typename Unit>
bool OnlyStarsAndDots(const Unit* pattern, std::size_t from, std::size_t size, bool dots = true) {
    for (std::size_t i = from; i < size; ++i)
        if (pattern[i] != Unit('*') && !(dots && pattern[i] == Unit('.'))) return false;
    return true;
}

// Greedy match with one backtracking point (the last "*"), which is enough
// for "*" and "?": a later "*" can always absorb what an earlier one would.
template <typename Unit, typename Equal>
bool Glob(const Unit* pattern, std::size_t patternSize, const Unit* name, std::size_t nameSize, bool dots,
          Equal equal) {
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starP = std::string::npos;
    std::size_t starN = 0;
    for (;;) {
        if (n == nameSize) {
            if (OnlyStarsAndDots(pattern, p, patternSize, dots)) return true;
        } else if (p < patternSize && pattern[p] == Unit('*')) {
            starP = p++;
            starN = n;
            continue;
        } else if (p < patternSize && (pattern[p] == Unit('?') || equal(pattern[p], name[n]))) {
            ++p;
            ++n;
            continue;
        }
        if (starP == std::string::npos || starN == nameSize) return false;
        p = starP + 1;
        n = ++starN;
    }
}

bool IsPlainAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80 || c == '?') return false;
    return true;
}

// Runs of "*" match what one "*" matches; folding them keeps long patterns cheap.
template <typename Text>
Text CollapseStars(const Text& text) {
    Text out;
    for (auto c : text)
        if (!(c == '*' && !out.empty() && out.back() == '*')) out.push_back(c);
    return out;
}

// An escaped stand-in as one unit: above every code point and every byte
// that is not part of one.
constexpr char32_t kEscapedUnit = 0x200000;
static_assert(kEscapedUnit > rt::kInvalidByteBase + 0xFF);

// The characters of a name as the system shows it, one unit each: a host
// U+F05C or U+F01B is shown as two code points (after the escape U+F01B)
// but is one character of the name, so "?" matches it whole.
template <typename Add>
void ForEachCharacter(std::string_view text, Add add) {
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = rt::NextCodePoint(text, pos);
        if (c == kNameEscapeCode && pos < text.size()) {
            std::size_t next = pos;
            const char32_t escaped = rt::NextCodePoint(text, next);
            if (escaped == kBackslashStandInCode || escaped == kNameEscapeCode) {
                c = kEscapedUnit + escaped;
                pos = next;
            }
        }
        add(c);
    }
}

std::vector<char32_t> FoldedCodePoints(std::string_view text) {
    std::vector<char32_t> out;
    ForEachCharacter(text, [&out](char32_t c) { out.push_back(rt::FoldCodePoint(c)); });
    return out;
}

constexpr char32_t kDosStar = '<', kDosQm = '>', kDosDot = '"';

bool LeftForUsedUpName(char32_t c) { return c == '*' || c == '.' || c == kDosStar || c == kDosQm || c == kDosDot; }

// The file systems' own rule (FsRtlIsNameInExpression) with the DOS
// wildcards, over folded code points: a table of (pattern, name) positions,
// as "<" and ">" need more than one point to go back to. `matches(i, j)`:
// the pattern from i matches the name from j.
bool DosMatch(const std::vector<char32_t>& p, const std::vector<char32_t>& n) {
    const std::size_t width = n.size() + 1;
    std::vector<char> table((p.size() + 1) * width, 0);
    const auto matches = [&](std::size_t i, std::size_t j) -> char& { return table[i * width + j]; };
    std::size_t lastDot = std::string::npos;
    for (std::size_t j = 0; j < n.size(); ++j)
        if (n[j] == '.') lastDot = j;
    matches(p.size(), n.size()) = 1;
    for (std::size_t i = p.size(); i-- > 0;) {
        const char32_t c = p[i];
        std::size_t afterRun = i;  // past a run of ">"
        while (afterRun < p.size() && p[afterRun] == kDosQm) ++afterRun;
        for (std::size_t j = n.size() + 1; j-- > 0;) {
            bool result = false;
            if (j == n.size())
                result = LeftForUsedUpName(c) && matches(i + 1, j);
            else if (c == '*')
                result = matches(i + 1, j) || matches(i, j + 1);
            else if (c == kDosStar)  // any run that does not take the name's last dot
                result = matches(i + 1, j) || (j != lastDot && matches(i, j + 1));
            else if (c == kDosQm)  // one character; at a dot the whole run of ">" takes none
                result = n[j] == '.' ? matches(afterRun, j) : matches(i + 1, j + 1);
            else if (c == kDosDot)  // a dot, or nothing once the name is used up
                result = n[j] == '.' && matches(i + 1, j + 1);
            else
                result = (c == '?' || c == rt::FoldCodePoint(n[j])) && matches(i + 1, j + 1);
            matches(i, j) = result ? 1 : 0;
        }
    }
    return matches(0, 0) != 0;
}

}  // namespace

WildcardPattern::WildcardPattern(std::string_view pattern, Rule rule)
    : text_(rule == Rule::System ? TrimPattern(pattern) : pattern), usedUpRule_(rule == Rule::System) {
    if (text_ != pattern) typed_ = pattern;
    // The DOS wildcards belong to the system's rule; names as stored take them literally.
    dos_ = usedUpRule_ && text_.find_first_of("<>\"") != std::string::npos;
    literal_ = text_.find_first_of(usedUpRule_ ? "*?<>\"" : "*?") == std::string::npos;
    if (dos_) {
        folded_ = CollapseStars(FoldedCodePoints(text_));
        return;
    }
    matchesAll_ = !text_.empty() && text_[0] == '*' && OnlyStarsAndDots(text_.data(), 0, text_.size(), usedUpRule_);
    byBytes_ = IsPlainAscii(text_);
    if (byBytes_) {
        for (char c : CollapseStars(text_)) foldedAscii_ += rt::FoldAscii(c);
        bySuffix_ = foldedAscii_.size() > 1 && foldedAscii_[0] == '*' && foldedAscii_.find('*', 1) == std::string::npos;
    } else {
        folded_ = CollapseStars(FoldedCodePoints(text_));
    }
}

bool WildcardPattern::Matches(std::string_view name) const {
    if (matchesAll_) return true;
    // Only a pattern whose trailing dots or blanks were dropped can fail the
    // name it spells; the others match it anyway.
    if (!typed_.empty() && name == typed_) return true;
    if (dos_) return MatchDos(name);
    if (bySuffix_) return MatchSuffix(name);
    return byBytes_ ? MatchBytes(name) : MatchCodePoints(name);
}

int WildcardPattern::Closeness(std::string_view name) const {
    if (name == (typed_.empty() ? text_ : typed_)) return 2;
    return name == text_ ? 1 : 0;
}

// "*" and a tail without wildcards: the name must end with the tail. (Under
// the system's rule the tail never ends in "." once trailing dots are
// dropped, so the rule for a used-up name adds nothing here.)
bool WildcardPattern::MatchSuffix(std::string_view name) const {
    const std::string_view tail = std::string_view(foldedAscii_).substr(1);
    if (name.size() < tail.size()) return false;
    const char* end = name.data() + (name.size() - tail.size());
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (rt::FoldAscii(end[i]) != tail[i]) return false;
    return true;
}

// A plain ASCII pattern without "?" can match a non-ASCII character only with
// a "*", so comparing bytes is exact and needs no decoding.
bool WildcardPattern::MatchBytes(std::string_view name) const {
    return Glob(foldedAscii_.data(), foldedAscii_.size(), name.data(), name.size(), usedUpRule_,
                [](char p, char n) { return p == rt::FoldAscii(n); });
}

bool WildcardPattern::MatchCodePoints(std::string_view name) const {
    thread_local std::vector<char32_t> units;
    units.clear();
    ForEachCharacter(name, [](char32_t c) { units.push_back(c); });
    return Glob(folded_.data(), folded_.size(), units.data(), units.size(), usedUpRule_,
                [](char32_t p, char32_t n) { return p == rt::FoldCodePoint(n); });
}

// No Windows name holds "<", ">" or a double quote; a Linux name that does
// is still found by its own name.
bool WildcardPattern::MatchDos(std::string_view name) const {
    if (name == text_) return true;
    thread_local std::vector<char32_t> units;
    units.clear();
    ForEachCharacter(name, [](char32_t c) { units.push_back(c); });
    return DosMatch(folded_, units);
}

}  // namespace platform
