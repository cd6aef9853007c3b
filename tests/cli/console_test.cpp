// Text for a console against a fake one: a console gets UTF-16, anything
// else the UTF-8 bytes; on both systems.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/Console.h"
#include "cli/Terminal.h"

namespace {

class FakeConsole : public cli::Console {
public:
    bool Is(int fd) override { return fd == consoleFd; }
    bool Write(int fd, std::u16string_view text) override {
        EXPECT_EQ(fd, consoleFd);
        wide += text;
        return !failing;
    }
    bool GetMode(int fd, std::uint32_t& out) override {
        EXPECT_EQ(fd, consoleFd);
        out = mode;
        return true;
    }
    // A console before Windows 10 refuses the virtual-terminal flag.
    bool SetMode(int fd, std::uint32_t value) override {
        EXPECT_EQ(fd, consoleFd);
        if (!takesEscapes && (value & kVirtualTerminal) != 0) return false;
        mode = value;
        ++changes;
        return true;
    }
    int consoleFd = 2;
    bool failing = false;
    std::u16string wide;
    std::uint32_t mode = 0x0003;  // processed output, wrap at the end of a line
    bool takesEscapes = true;
    int changes = 0;
};

std::string bytes;  // what the byte route wrote
bool WriteBytes(int, std::string_view text) {
    bytes += text;
    return true;
}

TEST(Console, AConsoleGetsUtf16AndAnythingElseTheBytes) {
    const std::string name = "Mu\xCC\x88sik/\xE6\x97\xA5\xE6\x9C\xAC/\xF0\x9F\x8E\xB5.mp3\n";  // combining, CJK, astral
    FakeConsole console;
    bytes.clear();
    EXPECT_TRUE(console.WriteText(1, name, WriteBytes));
    EXPECT_EQ(bytes, name);
    EXPECT_TRUE(console.wide.empty());

    bytes.clear();
    EXPECT_TRUE(console.WriteText(2, name, WriteBytes));
    EXPECT_EQ(console.wide, u"Mu\u0308sik/\u65E5\u672C/\U0001F3B5.mp3\n");
    EXPECT_TRUE(bytes.empty());

    console.failing = true;
    EXPECT_FALSE(console.WriteText(2, "x", WriteBytes));
}

// Buffers are written out in blocks that may end inside a character.
TEST(Console, ACharacterCutBetweenWritesIsWrittenWhole) {
    const std::string text = "\xE6\x97\xA5\xF0\x9F\x8E\xB5!";
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        FakeConsole console;
        EXPECT_TRUE(console.WriteText(2, text.substr(0, cut), WriteBytes));
        EXPECT_TRUE(console.WriteText(2, text.substr(cut), WriteBytes));
        EXPECT_EQ(console.wide, u"\u65E5\U0001F3B5!") << cut;
    }
}

// A console shows "\x1b[K" only with ENABLE_VIRTUAL_TERMINAL_PROCESSING: it is
// turned on for the progress line and the old mode given back at the end.
TEST(Console, EscapesAreTurnedOnWhereAcceptedAndTheModeGivenBack) {
    FakeConsole console;
    EXPECT_TRUE(console.UseEscapes(2));
    EXPECT_EQ(console.mode, 0x0003u | 0x0004u);
    console.RestoreModes();
    EXPECT_EQ(console.mode, 0x0003u);

    FakeConsole old;
    old.takesEscapes = false;
    EXPECT_FALSE(old.UseEscapes(2));  // the line is then drawn without them
    old.RestoreModes();
    EXPECT_EQ(old.mode, 0x0003u);
    EXPECT_EQ(old.changes, 0);

    FakeConsole on;
    on.mode = 0x0007;
    EXPECT_TRUE(on.UseEscapes(2));
    on.RestoreModes();
    EXPECT_EQ(on.changes, 0);  // nothing changed, nothing to give back

    EXPECT_TRUE(console.UseEscapes(1));  // no console: a terminal that takes them as they are
}

TEST(Console, BytesThatAreNoUtf8EachShowAsAReplacement) {
    struct Row {
        std::string text;
        std::u16string wide;
    };
    const Row rows[] = {
        {"a\xFF" "b", u"a\uFFFD" "b"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},         // overlong "/"
        {"\xED\xA0\x80", u"\uFFFD"},  // a name's lone surrogate, shown as one
        {"\xE6\x97" "x", u"\uFFFD\uFFFD" "x"},  // a character broken off inside
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
    };
    for (const Row& row : rows) EXPECT_EQ(cli::Utf16(row.text), row.wide);
}

}  // namespace

// Output sent to the null device gets no terminal's treatment: on Windows
// the C library counts every character device, NUL among them, as one.
TEST(Terminal, TheNullDeviceIsNoTerminal) {
#ifdef _WIN32
    const char* nullDevice = "NUL";
#else
    const char* nullDevice = "/dev/null";
#endif
    std::FILE* file = std::fopen(nullDevice, "w");
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(cli::IsTerminal(fileno(file)));
    std::fclose(file);
}

// Windows before 1903 ignores the manifest's UTF-8: the program says so.
TEST(Terminal, ACodePageOtherThanUtf8IsNamed) {
    EXPECT_EQ(cli::CodePageNotice(65001), "");
    const std::string notice = cli::CodePageNotice(1252);
    EXPECT_NE(notice.find("code page 1252, not UTF-8"), std::string::npos) << notice;
    EXPECT_EQ(cli::ActiveCodePage(), 65001u);  // Linux, and every Windows the manifest holds on
}
