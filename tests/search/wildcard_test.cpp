// The wildcard rule of the directory enumeration, as a table.
#include <gtest/gtest.h>

#include <string>

#include "platform/posix/Wildcard.h"
#include "platform/runtime/CaseFold.h"

using platform::posix::WildcardPattern;

namespace {

struct Case {
    const char* pattern;
    const char* name;
    bool matches;
};

const Case kCases[] = {
    // "*" takes any run, dots included, the empty run too.
    {"*.mp3", "song.mp3", true},
    {"*.mp3", "SONG.MP3", true},
    {"*.mp3", "a.b.mp3", true},
    {"*.mp3", ".mp3", true},
    {"*.mp3", "song.mp3x", false},
    {"*.mp3", "mp3", false},
    {"**.mp3", "song.mp3", true},
    {"*a*b", "xaxb", true},
    {"*a*b", "xbxa", false},
    {"*ab", "aab", true},
    // Trailing dots and blanks of the pattern are dropped.
    {"*.", "abc", true},
    {"*.", "a.b", true},
    {"*..", "abc", true},
    {"*.txt.", "a.txt", true},
    {"ab ", "ab", true},
    {"*.mp3", "x.mp3 ", false},
    // A used-up name leaves "." and "*" at the pattern's end matching nothing.
    {"a.*", "a", true},
    {"a.*", "a.b", true},
    {"a.*", "ab", false},
    {"*.*", "abc", true},
    {"*.*.*", "abc", true},
    {"*.*", ".", true},
    {"*.*", "..", true},
    {".*", ".bashrc", true},
    {".*", "bashrc", false},
    // "?" is exactly one character; "." and ".." are ordinary names.
    {"?", "a", true},
    {"?", "ab", false},
    {"?", ".", true},
    {"??", "..", true},
    {"a?c", "abc", true},
    {"a?c", "ac", false},
    {".", ".", true},
    {".", "..", false},
    {"..", "..", true},
    {"..", ".", true},  // the second "." is left over when the name is used up
    // Letter case beyond ASCII; a character is a code point, an invalid byte
    // one character of its own.
    {"\xC3\xA9*", "\xC3\x89.txt", true},   // é* matches É.txt
    {"\xC3\xA9*", "e.txt", false},
    {"?.txt", "\xC3\xA9.txt", true},        // ? takes the two bytes of é
    {"*.TXT", "\xC3\x84.txt", true},        // Ä.txt
    {"k*", "\xE2\x84\xAA", false},          // the Kelvin sign is no k
    {"s", "\xC5\xBF", false},               // nor long s an s
    {"?", "\xFF", true},
    {"*\xFF", "a\xFF", true},
    {"\xFF", "\xFE", false},
    {"?.mp3", "\xFF\xFE.mp3", false},
};

TEST(Wildcard, MatchesTheSystemRule) {
    for (const Case& c : kCases)
        EXPECT_EQ(WildcardPattern(c.pattern).Matches(c.name), c.matches)
            << "pattern \"" << c.pattern << "\", name \"" << c.name << "\"";
}

TEST(Wildcard, LiteralOnlyWithoutStarOrQuestionMark) {
    EXPECT_TRUE(WildcardPattern("Song.mp3").IsLiteral());
    EXPECT_TRUE(WildcardPattern("Song.mp3").IsExactly("Song.mp3"));
    EXPECT_FALSE(WildcardPattern("Song.mp3").IsExactly("song.mp3"));
    EXPECT_FALSE(WildcardPattern("*.mp3").IsLiteral());
    EXPECT_FALSE(WildcardPattern("s?ng").IsLiteral());
}

TEST(Wildcard, LongPatternsStayCheap) {
    const std::string stars(100000, '*');
    EXPECT_TRUE(WildcardPattern(stars).Matches("abc"));
    EXPECT_TRUE(WildcardPattern(stars + "c").Matches("abc"));
    std::string alternating;
    for (int i = 0; i < 2000; ++i) alternating += "*a";
    EXPECT_FALSE(WildcardPattern(alternating + "b").Matches(std::string(250, 'a')));
    EXPECT_FALSE(WildcardPattern(std::string(300, 'a')).Matches(std::string(200, 'a')));
}

TEST(CaseFold, InvalidBytesStandForThemselves) {
    const std::string text = "a\xC3\xA9\xFF\xC3";
    std::size_t pos = 0;
    EXPECT_EQ(rt::NextCodePoint(text, pos), U'a');
    EXPECT_EQ(rt::NextCodePoint(text, pos), U'\u00E9');
    EXPECT_EQ(rt::NextCodePoint(text, pos), rt::kInvalidByteBase + 0xFF);
    EXPECT_EQ(rt::NextCodePoint(text, pos), rt::kInvalidByteBase + 0xC3);  // cut short at the end
    EXPECT_EQ(pos, text.size());
    EXPECT_EQ(rt::FoldText("Caf\xC3\xA9\xFF"), "CAF\xC3\x89\xFF");
    EXPECT_EQ(rt::FoldText("\xC0\xAF"), "\xC0\xAF");  // an overlong "/" stays two bytes
}

}  // namespace
