#include <gtest/gtest.h>

#include "cli/Formats.h"

namespace {

using cli::Row;

// 2023-03-15T12:00:00Z and 1601-01-01T00:00:00Z (the date of a file that
// cannot be opened).
constexpr double kNoon = 45000.5;
constexpr double kUnknown = -109205;

template <typename Append>
std::string Render(Append append, const Row& row) {
    std::string out;
    append(out, row);
    return out;
}

TEST(Formats, TsvKeepsNamesByteForByte) {
    const Row row{"a\tb\xff.mp3", "/m\xc3\xa9/", 5368709120, kNoon, kUnknown};
    EXPECT_EQ(Render(cli::AppendTsv, row),
              "a\tb\xff.mp3\t/m\xc3\xa9/\t5368709120\t2023-03-15T12:00:00Z\t1601-01-01T00:00:00Z\n");
    std::string header;
    cli::AppendTsvHeader(header);
    EXPECT_EQ(header, "Filename\tFilePath\tFileSize\tLast Updated\tCreated\n");
}

TEST(Formats, CsvQuotesAsRfc4180Says) {
    const struct {
        const char* name;
        const char* field;
    } cases[] = {
        {"plain.mp3", "plain.mp3"},
        {"a,b.mp3", "\"a,b.mp3\""},
        {"say \"hi\".mp3", "\"say \"\"hi\"\".mp3\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {"tab\there", "tab\there"},
        {"bad\xff\xfe", "bad\xEF\xBF\xBD\xEF\xBF\xBD"},  // UTF-8 throughout
        {"bad\xff,", "\"bad\xEF\xBF\xBD,\""},
    };
    for (const auto& c : cases) {
        const Row row{c.name, "/d/", 7, kNoon, kNoon};
        EXPECT_EQ(Render(cli::AppendCsv, row),
                  std::string(c.field) + ",/d/,7,2023-03-15T12:00:00Z,2023-03-15T12:00:00Z\r\n")
            << c.name;
    }
    std::string header;
    cli::AppendCsvHeader(header);
    EXPECT_EQ(header, "Filename,FilePath,FileSize,Last Updated,Created\r\n");
}

TEST(Formats, JsonLineHasNumberSizeAndIsoDates) {
    const Row row{"caf\xc3\xa9 \"1\"\\.mp3", "/m/", 123, kNoon, kUnknown};
    EXPECT_EQ(Render(cli::AppendJson, row),
              "{\"name\":\"caf\xc3\xa9 \\\"1\\\"\\\\.mp3\",\"folder\":\"/m/\",\"size\":123,"
              "\"modified\":\"2023-03-15T12:00:00Z\",\"created\":\"1601-01-01T00:00:00Z\"}\n");
}

// A date the system did not give is empty (null in JSON), never made up:
// no creation time kept, or nothing known about the file at all.
TEST(Formats, DatesTheSystemDidNotGiveAreEmpty) {
    Row noCreated{"p", "/d/", 7, kNoon, kNoon};
    noCreated.createdGiven = false;
    Row unknown{"p", "/d/", 7, kNoon, kNoon};
    unknown.known = false;
    const struct {
        void (*append)(std::string&, const Row&);
        std::string noCreated;
        std::string unknown;
    } cases[] = {
        {cli::AppendTsv, "p\t/d/\t7\t2023-03-15T12:00:00Z\t\n", "p\t/d/\t\t\t\n"},
        {cli::AppendCsv, "p,/d/,7,2023-03-15T12:00:00Z,\r\n", "p,/d/,,,\r\n"},
        {cli::AppendJson,
         "{\"name\":\"p\",\"folder\":\"/d/\",\"size\":7,\"modified\":\"2023-03-15T12:00:00Z\",\"created\":null}\n",
         "{\"name\":\"p\",\"folder\":\"/d/\",\"size\":null,\"modified\":null,\"created\":null}\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Render(c.append, noCreated), c.noCreated);
        EXPECT_EQ(Render(c.append, unknown), c.unknown);
    }
}

TEST(Formats, JsonKeepsTheBytesOfNamesThatAreNotUtf8) {
    const Row row{"a\xff", "/x\x80/", 0, kNoon, kNoon};
    EXPECT_EQ(Render(cli::AppendJson, row),
              "{\"name\":\"a\xEF\xBF\xBD\",\"name_base64\":\"Yf8=\","
              "\"folder\":\"/x\xEF\xBF\xBD/\",\"folder_base64\":\"L3iALw==\",\"size\":0,"
              "\"modified\":\"2023-03-15T12:00:00Z\",\"created\":\"2023-03-15T12:00:00Z\"}\n");
}

TEST(Formats, JsonStringEscapesControlCharacters) {
    std::string out;
    cli::AppendJsonString(out, std::string("\t\n\r\b\f\x01\x1f\x7f/", 10));
    EXPECT_EQ(out, "\"\\t\\n\\r\\b\\f\\u0001\\u001f\x7f/\\u0000\"");  // NUL included
}

TEST(Formats, NullEndsEachFullName) {
    std::string out;
    cli::AppendNull(out, "/a b/c\nd");
    cli::AppendNull(out, "/e");
    EXPECT_EQ(out, std::string("/a b/c\nd\0/e\0", 12));
}

TEST(Formats, Utf8ValidationTable) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain", true},
        {"\xc3\xa9\xe6\x97\xa5\xf0\x9f\x8e\xb5", true},  // é 日 🎵
        {"\xef\xbf\xbf", true},                          // U+FFFF
        {"\xf4\x8f\xbf\xbf", true},                      // U+10FFFF
        {"\x80", false},                                 // stray continuation
        {"\xc3", false},                                 // cut short
        {"\xc0\xaf", false},                             // overlong "/"
        {"\xe0\x80\xaf", false},                         // overlong "/"
        {"\xed\xa0\x80", false},                         // surrogate
        {"\xf4\x90\x80\x80", false},                     // beyond U+10FFFF
        {"\xf5\x80\x80\x80", false},
        {"\xe6\x97", false},
        {"\xe6\x97x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(cli::IsValidUtf8(c.text), c.valid) << ::testing::PrintToString(c.text);
}

TEST(Formats, ReplacesEachBadByteOnce) {
    std::string out;
    cli::AppendUtf8Replacing(out, "a\xe6\x97z\xc3\xa9");
    EXPECT_EQ(out, "a\xEF\xBF\xBD\xEF\xBF\xBDz\xc3\xa9");
}

TEST(Formats, Base64Table) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe\xfd", "//79"}};
    for (const auto& [bytes, text] : cases) {
        std::string out;
        cli::AppendBase64(out, bytes);
        EXPECT_EQ(out, text) << bytes;
    }
}

}  // namespace
