// tarnwick-find run as a program on temporary trees, on both backends: the
// rows name files as the host names them (Linux paths, or Windows texts).
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/Options.h"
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

// "C:\My Music\" "*.mp3", as Windows users and completions write it: the
// folder arrives whole and the pattern apart (the C run time would read
// the "\"" as a quote and make one argument of both).
TEST_F(FindTool, AQuotedFolderEndingInASeparatorArrivesWhole) {
    const ProgramResult result = Find({Host(""), "*.mp3"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, CollectionTsv(Root(), "*.mp3", false));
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
    EXPECT_EQ(Find({Root(), "a.mp3"}).err.rfind("Found 1 file in ", 0), 0u);
}

TEST_F(FindTool, ExitCodes) {
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* err;  // the start of the one line on standard error
    } cases[] = {
        {{}, 2, "tarnwick-find: missing FOLDER (see 'tarnwick-find --help')\n"},
        {{"--bogus", "x"}, 2, "tarnwick-find: unknown option '--bogus'"},
        {{"", "x.tmp"}, 2, "tarnwick-find: FOLDER is empty (''); give '.' for the current folder"},
        {{"a", "*.txt", "b/*.txt"}, 2, "tarnwick-find: PATTERNs '*.txt' and 'b/*.txt' look in different subfolders"},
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

// A missing subfolder of a pattern is named, not FOLDER (which exists).
TEST_F(FindTool, NamesTheMissingSubfolderOfAPattern) {
    const struct {
        const char* pattern;
        std::string err;
    } cases[] = {
        {"nosuch/*.txt", "no such folder: " + Host("nosuch")},
#ifdef _WIN32
        {"nosuch\\*.txt", "no such folder: " + Host("nosuch")},  // on Linux a "\\" is part of a name
#endif
        {"S1/nosuch/deeper/x*", "no such folder: " + Host("S1/nosuch")},
        {"a.mp3/x", "not a folder: " + Host("a.mp3")},
    };
    for (const auto& c : cases) {
        const ProgramResult result = Find({"-r", Root(), c.pattern});
        EXPECT_EQ(result.exitCode, 1) << c.pattern;
        EXPECT_EQ(result.err, "tarnwick-find: " + c.err + "\n");
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(FindTool, HelpAndVersion) {
    const ProgramResult help = Find({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, cli::HelpText());
    EXPECT_EQ(help.out.rfind("Usage: tarnwick-find [OPTIONS] FOLDER [PATTERN...]\n", 0), 0u);
#ifdef _WIN32
    EXPECT_NE(help.out.find("C:\\Users\\me\\Music"), std::string::npos);
#else
    EXPECT_NE(help.out.find("/home/me/Music"), std::string::npos);
#endif
    EXPECT_EQ(Find({"-h"}).out, help.out);
#ifdef _WIN32
    EXPECT_EQ(Find({"/?"}).out, help.out);  // as Windows programs answer it
#endif
    const ProgramResult version = Find({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "tarnwick-find 1.0\n");
}

// The README's rm recipe: whatever the pattern says, nothing outside FOLDER
// is listed, and an unset variable as FOLDER is no search of the disk.
TEST(FindInsideFolder, NothingOutsideTheFolderIsListed) {
    testsupport::TempTree tree({"X/build/a.tmp", "X/keep.tmp", "X/other/c.tmp"});
    const std::string build = tree.path("X/build").string();
    const std::string keep = tree.path("X/keep.tmp").string();
    for (const std::string& pattern : {std::string("../*.tmp"), std::string("..\\*.tmp"), std::string(".."),
                                       std::string("a/../../*.tmp"), std::string("../../../../etc/passwd"), keep}) {
        const ProgramResult result = testsupport::RunProgram(TARNWICK_FIND, {"-r", "-0", build, pattern});
        EXPECT_EQ(result.exitCode, 2) << pattern;
        EXPECT_EQ(result.out, "") << pattern;
        EXPECT_EQ(result.err.rfind("tarnwick-find: PATTERN '", 0), 0u) << result.err;
    }
    const ProgramResult empty = testsupport::RunProgram(TARNWICK_FIND, {"-r", "-0", "", "keep.tmp"});
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.err.rfind("tarnwick-find: FOLDER is empty ('')", 0), 0u) << empty.err;

    const ProgramResult inside = testsupport::RunProgram(TARNWICK_FIND, {"-r", "-0", build, "./*.tmp"});
    EXPECT_EQ(inside.exitCode, 0) << inside.err;
    EXPECT_EQ(inside.out, (tree.root() / "X" / "build" / "a.tmp").string() + '\0');
}

// Several patterns, excluded folders, sizes and dates, on a small tree
// whose sizes and last-modified dates are set.
class FindFiltered : public ::testing::Test {
protected:
    FindFiltered() {
        const struct {
            const char* name;
            std::size_t size;
            std::int64_t written;  // seconds since 1970; 0: now
        } files[] = {
            {".git/config", 3, 0},
            {"node_modules/n.dat", 5, 0},
            {"sub/node_modules/deep.dat", 5, 0},
            {"sub/m1.dat", (1u << 20) + 1, 1717286400},  // 2024-06-02T00:00:00Z
            {"empty.dat", 0, 1577836800},                // 2020-01-01T00:00:00Z
            {"k1023.dat", 1023, 1717199999},             // 2024-05-31T23:59:59Z
            {"k1024.dat", 1024, 1717200000},             // 2024-06-01T00:00:00Z
            {"k1025.log", 1025, 1717243200},             // 2024-06-01T12:00:00Z
        };
        for (const auto& file : files) {
            tree.Add(file.name, std::string(file.size, 'x'));
            if (file.written != 0)
                std::filesystem::last_write_time(
                    tree.path(file.name),
                    std::chrono::file_clock::from_sys(std::chrono::sys_seconds{std::chrono::seconds{file.written}}));
        }
    }

    // The rows as paths below the root ("sub/m1.dat"), with their created column.
    std::vector<std::pair<std::string, std::string>> Rows(std::vector<std::string> args) const {
        args.insert(args.begin(), tree.root().string());
        const ProgramResult result = testsupport::RunProgram(TARNWICK_FIND, args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& line : Lines(result.out)) {
            std::string path = Column(line, 1).substr(tree.root().string().size() + 1) + Column(line, 0);
            for (char& c : path)
                if (c == platform::kHostSeparator) c = '/';
            rows.emplace_back(path, Column(line, 4));
        }
        return rows;
    }

    std::vector<std::string> Listed(std::vector<std::string> args) const {
        std::vector<std::string> names;
        for (const auto& row : Rows(std::move(args))) names.push_back(row.first);
        return names;
    }

    testsupport::TempTree tree;
};

TEST_F(FindFiltered, ListsWhatEveryFilterLetsThrough) {
    using Names = std::vector<std::string>;
    const Names all = {".git/config", "node_modules/n.dat", "sub/node_modules/deep.dat", "sub/m1.dat",
                       "empty.dat",   "k1023.dat",          "k1024.dat",                 "k1025.log"};
    const Names fresh = {".git/config", "node_modules/n.dat", "sub/node_modules/deep.dat"};
    const struct {
        std::vector<std::string> args;
        Names names;
    } cases[] = {
        {{"-r"}, all},
        // Several patterns: each file once, in the order of the search.
        {{"-r", "*.log", "*.dat"}, {"node_modules/n.dat", "sub/node_modules/deep.dat", "sub/m1.dat", "empty.dat",
                                    "k1023.dat", "k1024.dat", "k1025.log"}},
        {{"-r", "k*", "*.log", "K1025.LOG", "k102?.*"}, {"k1023.dat", "k1024.dat", "k1025.log"}},
        {{"-r", "config", "empty.dat"}, {".git/config", "empty.dat"}},
        {{"sub/*.dat", "sub/m*"}, {"sub/m1.dat"}},
        // Excluded folders, at any depth, in any letter case; never FOLDER's own files.
        {{"-r", "--exclude", "node_modules"}, {".git/config", "sub/m1.dat", "empty.dat", "k1023.dat", "k1024.dat",
                                               "k1025.log"}},
        {{"-r", "--exclude", "NODE_*", "--exclude=.*", "*.dat"}, {"sub/m1.dat", "empty.dat", "k1023.dat",
                                                                  "k1024.dat"}},
        {{"-r", "--exclude", "*"}, {"empty.dat", "k1023.dat", "k1024.dat", "k1025.log"}},
        {{"-r", "--exclude", "*.dat"}, all},  // files are not folders
        {{"-r", "--exclude", "*.*"}, {"node_modules/n.dat", "sub/node_modules/deep.dat", "sub/m1.dat", "empty.dat",
                                      "k1023.dat", "k1024.dat", "k1025.log"}},  // names as stored: dots literal
        {{"--exclude", "sub", "sub/*"}, {"sub/m1.dat"}},
        // Sizes in bytes, never rounded up to whole units.
        {{"-r", "--size", "-1k"}, {".git/config", "node_modules/n.dat", "sub/node_modules/deep.dat", "empty.dat",
                                   "k1023.dat"}},
        {{"-r", "--size", "1k"}, {"k1024.dat"}},
        {{"-r", "--size", "+1k"}, {"sub/m1.dat", "k1025.log"}},
        {{"-r", "--size", "+1M"}, {"sub/m1.dat"}},
        {{"-r", "--size", "1M"}, {}},
        {{"-r", "--size", "0"}, {"empty.dat"}},
        {{"-r", "--size=+1000", "--size", "-1025"}, {"k1023.dat", "k1024.dat"}},
        // Last-modified dates: newer is at the instant or later, older before it.
        {{"-r", "--older", "2024-06-01"}, {"empty.dat", "k1023.dat"}},
        {{"-r", "--newer", "2024-06-01", "--older", "1h"}, {"sub/m1.dat", "k1024.dat", "k1025.log"}},
        {{"-r", "--newer", "2024-06-01T12:00Z", "--older", "2024-06-02"}, {"k1025.log"}},
        {{"-r", "--newer", "2024-06-01T14:00+02:00", "--older=2024-06-02T00:00:01"}, {"sub/m1.dat", "k1025.log"}},
        {{"-r", "--newer", "1h"}, fresh},
        {{"-r", "--older", "1d", "--size", "-1k", "--exclude", "sub"}, {"empty.dat", "k1023.dat"}},
        {{"--size", "-1k"}, {"empty.dat", "k1023.dat"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Listed(c.args), c.names) << ::testing::PrintToString(c.args);
    // -0 asks no facts for its rows, but filters on them all the same.
    const ProgramResult null = testsupport::RunProgram(TARNWICK_FIND, {"-r0", tree.root().string(), "--size", "1k"});
    EXPECT_EQ(null.out, tree.path("k1024.dat").string() + '\0');
}

// What the rows show as created is what the creation filters compare, on
// any file system; where none is kept, the column is empty and neither
// filter lets the file through.
TEST_F(FindFiltered, CreationFiltersCompareTheCreatedColumn) {
    std::vector<std::string> newer;
    std::vector<std::string> older;
    std::vector<std::string> dated;
    for (const auto& [path, created] : Rows({"-r"})) {
        if (created.empty()) continue;
        (created >= "2024-06-01T00:00:00Z" ? newer : older).push_back(path);
        dated.push_back(path);
    }
    EXPECT_EQ(Listed({"-r", "--created-newer", "2024-06-01"}), newer);
    EXPECT_EQ(Listed({"-r", "--created-older", "2024-06-01"}), older);
    EXPECT_EQ(Listed({"-r", "--created-newer", "1601-01-01"}), dated);
}

TEST(FindBadValues, AreUsageErrorsNamingOptionAndValue) {
    const struct {
        std::vector<std::string> args;
        const char* err;
    } cases[] = {
        {{"--size", "12q"}, "--size '12q': "},
        {{"--size=1.5M"}, "--size '1.5M': "},
        {{"--size", "+"}, "--size '+': "},
        {{"--newer", "yesterday"}, "--newer 'yesterday': "},
        {{"--older", "2024-13-01"}, "--older '2024-13-01': "},
        {{"--created-newer", "7y"}, "--created-newer '7y': "},
        {{"--created-older", ""}, "--created-older '': "},
        {{"--exclude", ""}, "--exclude '': "},
        {{"--exclude", "a/b"}, "--exclude 'a/b': "},
        {{"--size"}, "option '--size' needs a value"},
    };
    testsupport::TempTree tree({"a.txt"});
    for (const auto& c : cases) {
        std::vector<std::string> args = {tree.root().string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramResult result = testsupport::RunProgram(TARNWICK_FIND, args);
        EXPECT_EQ(result.exitCode, 2) << c.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind(std::string("tarnwick-find: ") + c.err, 0), 0u) << result.err;
    }
}

}  // namespace
