// tarnwick-find run as a program on temporary trees, on both backends: the
// rows name files as the host names them (Linux paths, or Windows texts).
#include <gtest/gtest.h>

#include <algorithm>

#include "packaging/StdRegex.h"
#include "tests/cli/FindTool.h"

namespace {

using findtool::Column;
using findtool::FindTool;
using findtool::Lines;
using testsupport::ProgramResult;
using testsupport::RunOptions;

TEST_F(FindTool, ListsWhatTheCollectionFindsInItsOrder) {
    const ProgramResult result = Find({"-r", Root(), "*.mp3"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, CollectionTsv(Root(), "*.mp3", true));

    // Subfolders first, depth first; then the folder's own files. The folder
    // named like a match is no file.
    std::vector<std::string> names;
    for (const auto& line : Lines(result.out)) names.push_back(Column(line, 0));
    EXPECT_EQ(names, (std::vector<std::string>{"d.mp3", "c.mp3", "e.mp3", "sized.mp3", "a.mp3", "x.MP3"}));
    EXPECT_EQ(Column(Lines(result.out).at(0), 1), Host("S1/T/"));
}

TEST_F(FindTool, PrintsSizeAndDatesOfEachFile) {
    const ProgramResult result = Find({Host("S2"), "sized.mp3"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Column(lines[0], 1), Host("S2/"));
    EXPECT_EQ(Column(lines[0], 2), "12");
    EXPECT_EQ(Column(lines[0], 3), "2001-09-09T01:46:40Z");
    EXPECT_TRUE(std::regex_match(Column(lines[0], 4), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")));
}

TEST_F(FindTool, ReadsFoldersGivenWithOrWithoutASeparatorAndRelativeOnes) {
    const std::string expected = CollectionTsv(Root(), "*", false);
    EXPECT_EQ(Find({Root(), "*"}).out, expected);
    EXPECT_EQ(Find({Host("")}).out, expected);  // the pattern defaults to *

    // Relative to the program's current folder, and printed that way.
    RunOptions inRoot;
    inRoot.directory = Root();
    const ProgramResult relative = Find({"-r", "S1"}, inRoot);
    const std::string sep(1, platform::kHostSeparator);
    EXPECT_EQ(Lines(relative.out).at(0).substr(0, 12), "d.mp3\tS1" + sep + "T" + sep + "\t");
    EXPECT_EQ(Lines(relative.out).at(1).substr(0, 10), "c.mp3\tS1" + sep + "\t");
}

TEST_F(FindTool, WritesEachFormat) {
    const ProgramResult csv = Find({"--format", "csv", Root(), "*.mp3"});
    const auto csvLines = Lines(csv.out);
    ASSERT_EQ(csvLines.size(), 3u);
    EXPECT_EQ(csvLines[0], "Filename,FilePath,FileSize,Last Updated,Created\r");
    EXPECT_EQ(csvLines[1].rfind("a.mp3," + Host(",0,"), 0), 0u) << csvLines[1];

    const ProgramResult header = Find({"--header", Root(), "a.mp3"});
    EXPECT_EQ(Lines(header.out).at(0), "Filename\tFilePath\tFileSize\tLast Updated\tCreated");

    const ProgramResult null = Find({"-r0", Root(), "*.mp3"});
    const auto names = Lines(null.out, '\0');
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[0], Host("S1/T/d.mp3"));
    EXPECT_EQ(names[5], Host("x.MP3"));
}

// A pattern holding "/" lists a subfolder's files under that subfolder, so
// "-0 | xargs rm" removes the files listed and no others.
TEST_F(FindTool, PatternWithASlashNamesTheSubfolder) {
    tree.Add("d/config.txt", "keep\n");
    tree.Add("d/cache/config.txt", "tmp\n");
    RunOptions inRoot;
    inRoot.directory = Root();
    const std::string sep(1, platform::kHostSeparator);
    EXPECT_EQ(Find({"-0", "d", "cache/*.txt"}, inRoot).out, "d" + sep + "cache" + sep + "config.txt" + '\0');
    EXPECT_EQ(Column(Find({Host("d"), "cache/*.txt"}).out, 1), Host("d/cache/"));
}

TEST_F(FindTool, ReportsTheCountOnStandardError) {
    const ProgramResult found = Find({"-r", Root(), "*.mp3"});
    EXPECT_TRUE(std::regex_match(found.err, std::regex(R"(Found 6 files in \d+\.\d\d second\(s\)\.\n)"))) << found.err;
    const ProgramResult none = Find({Root(), "*.nothing"});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err.rfind("Found 0 files in ", 0), 0u) << none.err;
}

TEST_F(FindTool, ExitCodes) {
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* err;  // the start of the one line on standard error
    } cases[] = {
        {{}, 2, "tarnwick-find: missing FOLDER (see 'tarnwick-find --help')\n"},
        {{"--bogus", "x"}, 2, "tarnwick-find: unknown option '--bogus'"},
        {{"a", "b", "c"}, 2, "tarnwick-find: unexpected argument 'c'"},
        {{Host("missing")}, 1, "tarnwick-find: no such folder: "},
        {{Host("a.mp3")}, 1, "tarnwick-find: not a folder: "},
        {{"Q:\\nowhere"}, 1, "tarnwick-find: no such folder: Q:\\nowhere\n"},
    };
    for (const auto& c : cases) {
        const ProgramResult result = Find(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << ::testing::PrintToString(c.args);
        EXPECT_EQ(result.err.rfind(c.err, 0), 0u) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(FindTool, HelpAndVersion) {
    const ProgramResult help = Find({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Usage: tarnwick-find [OPTIONS] FOLDER [PATTERN]\n", 0), 0u);
    EXPECT_EQ(Find({"-h"}).out, help.out);
    const ProgramResult version = Find({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "tarnwick-find 1.0\n");
}

}  // namespace
