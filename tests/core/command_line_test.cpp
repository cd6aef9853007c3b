// Windows command lines and names as text, on both systems: the splitting
// rule both programs share, the program's name skipped by the rule of
// "Parsing C command-line arguments", and UTF-16 names that round-trip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CommandLine.h"
#include "platform/WideText.h"

namespace {

// A whole command line as GetCommandLineW gives it, program name first.
TEST(CommandLine, TheProgramNameIsSkippedByItsOwnRule) {
    const struct {
        std::u16string line;
        std::vector<std::string> arguments;
    } cases[] = {
        {u"tarnwick-find", {}},
        {u"tarnwick-find   ", {}},
        {u"tarnwick-find /?", {"/?"}},
        {u"\"C:\\Program Files\\Tarnwick\\tarnwick-find.exe\" -r D:\\", {"-r", "D:\\"}},
        // A backslash before the name's closing quote escapes nothing.
        {u"\"C:\\Tools\\\" x", {"x"}},
        {u"C:\\Pro\"gram Fi\"les\\find.exe\t\"C:\\My Music\\\" \"*.mp3\"", {"C:\\My Music\\", "*.mp3"}},
        {u"find \"\\\\server\\share\\\" *", {"\\\\server\\share\\", "*"}},
        {u"find \"\" \"a b\"c", {"", "a bc"}},
        {u"find M\u00FCsik \U0001F3B5", {"M\xC3\xBCsik", "\xF0\x9F\x8E\xB5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(platform::WideToUtf8(c.line)));
        EXPECT_EQ(platform::CommandLineArguments(c.line), c.arguments);
    }
}

// NTFS names are runs of 16-bit units: a lone surrogate is written in its
// three-byte form and read back as itself, so the name reopens.
TEST(WideText, EveryWindowsNameRoundTrips) {
    const struct {
        std::u16string wide;
        std::string utf8;
    } cases[] = {
        {u"", ""},
        {u"a.txt", "a.txt"},
        {u"\u00E9\u65E5", "\xC3\xA9\xE6\x97\xA5"},
        {u"\U0001F3B5", "\xF0\x9F\x8E\xB5"},
        {std::u16string(1, char16_t(0xD800)), "\xED\xA0\x80"},        // a lead alone
        {u"x" + std::u16string(1, char16_t(0xDFFF)), "x\xED\xBF\xBF"},  // a trail alone
        {std::u16string{char16_t(0xDC00), char16_t(0xD800)}, "\xED\xB0\x80\xED\xA0\x80"},  // the wrong way round
        {std::u16string{char16_t(0xD83C), u'.', char16_t(0xDFB5)}, "\xED\xA0\xBC.\xED\xBE\xB5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::WideToUtf8(c.wide), c.utf8);
        EXPECT_EQ(platform::Utf8ToWide(c.utf8), c.wide);
    }
    // Two names that differ only in a lone unit stay two names.
    EXPECT_NE(platform::WideToUtf8(std::u16string(1, char16_t(0xD800))),
              platform::WideToUtf8(std::u16string(1, char16_t(0xD801))));
}

// Bytes no Windows name gives: each that begins no sequence is U+FFFD.
TEST(WideText, BytesThatAreNoUtf8BecomeReplacements) {
    EXPECT_EQ(platform::Utf8ToWide("a\xFF" "b"), u"a\uFFFD" "b");
    EXPECT_EQ(platform::Utf8ToWide("\xC0\xAF"), u"\uFFFD\uFFFD");  // overlong "/"
    EXPECT_EQ(platform::Utf8ToWide("\xE6\x97"), u"\uFFFD\uFFFD");   // cut short
    EXPECT_EQ(platform::Utf8ToWide("\xF4\x90\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD");  // past U+10FFFF
}

}  // namespace
