// The wildcard rule of the directory enumeration, as a table.
#include <gtest/gtest.h>

#include <locale.h>
#include <wctype.h>

#include <string>

#include "platform/Wildcard.h"
#include "platform/runtime/CaseFold.h"

using platform::WildcardPattern;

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
    {"\xE1\xBA\x9E*", "\xC3\x9F.txt", true},  // capital sharp s and sharp s
    {"\xC3\x9F", "\xE1\xBA\x9E", true},
    {"*.\xCF\x91", "z.\xCF\xB4", true},      // theta symbol and capital theta symbol
    {"k*", "\xE2\x84\xAA", false},          // the Kelvin sign is no k
    {"s", "\xC5\xBF", false},               // nor long s an s
    // The DOS wildcards of the file systems' matching (FsRtlIsNameInExpression).
    {"<.txt", "a.b.txt", true},     // "<": any run short of the last dot
    {"<.txt", "a.txt.b", false},
    {"<", "abc", true},
    {"<", "a.b", false},             // it cannot take the last dot
    {"a<", "a.b.c", false},
    {"<.<", "a.b.c", true},
    {">", "a", true},                // ">": one character
    {">", "ab", false},
    {">>>.txt", "a.txt", true},      // at a dot the whole run takes nothing
    {">>>.txt", "abcd.txt", false},
    {"a>>", "a", true},              // nor at the end of the name
    {"a\"txt", "a.txt", true},        // a double quote: a dot
    {"a\"txt", "abtxt", false},
    {"a\"", "a", true},              // or nothing at the end of the name
    {"<\"", "abc", true},            // names without an extension
    {"<\"", "a.b", false},
    {"a<b", "a<b", true},            // a Linux name holding them: its own name
    {"a\"b", "a\"b", true},
    {"A\"B", "a\"b", false},         // byte for byte only: '"' takes only a dot
    {"?", "\xFF", true},
    {"*\xFF", "a\xFF", true},
    {"\xFF", "\xFE", false},
    {"?.mp3", "\xFF\xFE.mp3", false},
    // A host U+F05C or U+F01B is shown after the escape U+F01B and is still
    // one character; U+F05C alone stands for a host "\" and is another name.
    {"a?b", "a\xEF\x80\x9B\xEF\x81\x9C" "b", true},
    {"a?b", "a\xEF\x80\x9B\xEF\x80\x9B" "b", true},
    {"a??b", "a\xEF\x80\x9B\xEF\x81\x9C" "b", false},
    {"a\xEF\x81\x9C" "b", "a\xEF\x80\x9B\xEF\x81\x9C" "b", false},
    {"a\xEF\x80\x9B\xEF\x81\x9C" "b", "a\xEF\x81\x9C" "b", false},
    {"a\xEF\x80\x9B\xEF\x81\x9C" "b", "A\xEF\x80\x9B\xEF\x81\x9C" "B", true},
    {"*\xEF\x81\x9C*", "a\xEF\x80\x9B\xEF\x81\x9C" "b", false},  // an escaped stand-in is no "\"
    {"*\xEF\x80\x9B*", "a\xEF\x80\x9B\xEF\x80\x9B" "b", false},  // nor its escape one of its own
    {"?\xEF\x81\x9C", "\xEF\x80\x9B\xEF\x80\x9B\xEF\x81\x9C", true},  // the escape pairs from the left
};

TEST(Wildcard, MatchesTheSystemRule) {
    for (const Case& c : kCases)
        EXPECT_EQ(WildcardPattern(c.pattern).Matches(c.name), c.matches)
            << "pattern \"" << c.pattern << "\", name \"" << c.name << "\"";
}

// A name equal to the pattern as typed matches too, so that a Linux name
// ending in a dot or a blank can be named; nothing else is added.
TEST(Wildcard, ANameAsTypedAlwaysMatches) {
    const Case cases[] = {
        {"x.", "x.", true},  {"x.", "x", true},   {"x.", "X.", false}, {"x.", "x..", false},
        {"a ", "a ", true},  {"a?.", "a?.", true}, {"a?.", "ab.", false}, {"a?.", "ab", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WildcardPattern(c.pattern).Matches(c.name), c.matches) << c.pattern << " / " << c.name;
}

TEST(Wildcard, LiteralOnlyWithoutStarOrQuestionMark) {
    EXPECT_TRUE(WildcardPattern("Song.mp3").IsLiteral());
    EXPECT_TRUE(WildcardPattern("x.").IsLiteral());
    EXPECT_FALSE(WildcardPattern("*.mp3").IsLiteral());
    EXPECT_FALSE(WildcardPattern("s?ng").IsLiteral());
    for (const char* dos : {"a<", "a>", "a\"b"}) EXPECT_FALSE(WildcardPattern(dos).IsLiteral()) << dos;
    // The one entry such a pattern chooses: as typed, then its own letter case.
    EXPECT_EQ(WildcardPattern("Song.mp3").Closeness("Song.mp3"), 2);
    EXPECT_EQ(WildcardPattern("Song.mp3").Closeness("song.mp3"), 0);
    EXPECT_EQ(WildcardPattern("x.").Closeness("x."), 2);
    EXPECT_EQ(WildcardPattern("x.").Closeness("x"), 1);
    EXPECT_EQ(WildcardPattern("x.").Closeness("X"), 0);
}

// --exclude matches names as stored: no dots dropped or left over, only
// "*" and "?" special, letter case ignored.
TEST(Wildcard, AsStoredRuleTakesDotsLiterally) {
    const Case cases[] = {
        {"dot.", "dot.", true},   {"dot.", "dot", false},  {"DOT.", "dot.", true},
        {"*.", "a.", true},       {"*.", "a", false},      {"*.*", "a", false},
        {"*.*", "a.b", true},     {"*.*", ".git", true},   {"a.*", "a", false},
        {"*", "anything", true},  {"**", "", true},        {"a\\b", "A\\b", true},
        {"a?b", "a\\b", true},   {"?", "\xC3\xA9", true}, {"node_*", "NODE_modules", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WildcardPattern(c.pattern, WildcardPattern::Rule::AsStored).Matches(c.name), c.matches)
            << c.pattern << " / " << c.name;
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

// Pairs that simple case folding joins meet, whichever of them has an
// upper-case form of its own; none reaches ASCII.
TEST(CaseFold, FoldsWhatSimpleCaseFoldingJoins) {
    const struct {
        char32_t a, b;
        bool same;
    } kPairs[] = {
        {U'\u00E9', U'\u00C9', true},  // é É
        {U'\u1E9E', U'\u00DF', true},  // capital sharp s, sharp s
        {U'\u2126', U'\u03C9', true},  // ohm sign, omega
        {U'\u212B', U'\u00E5', true},  // angstrom sign, å
        {U'\u03F4', U'\u03D1', true},  // capital theta symbol, theta symbol
        {U'\u03C2', U'\u03C3', true},  // final and ordinary sigma
        {U'\u212A', U'K', false},       // Kelvin sign
        {U'\u0130', U'I', false},       // I with dot above
        {U'\u0131', U'I', false},       // dotless i
    };
    for (const auto& p : kPairs)
        EXPECT_EQ(rt::FoldCodePoint(p.a) == rt::FoldCodePoint(p.b), p.same) << std::hex << "U+" << unsigned(p.a) << " U+" << unsigned(p.b);
}

// Over every code point: the fold is stable, and a letter's lower- and
// upper-case forms fold as it does unless they are ASCII.
TEST(CaseFold, StableAndShared) {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (utf8 == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const char32_t folded = rt::FoldCodePoint(c);
        ASSERT_GE(folded, 0x80u) << std::hex << "U+" << unsigned(c);
        ASSERT_EQ(rt::FoldCodePoint(folded), folded) << std::hex << "U+" << unsigned(c);
        for (const wint_t other : {towlower_l(c, utf8), towupper_l(c, utf8)}) {
            if (other >= 0x80) {
                ASSERT_EQ(rt::FoldCodePoint(static_cast<char32_t>(other)), folded) << std::hex << "U+" << unsigned(c);
            }
        }
    }
}

}  // namespace
