// tarnwick-find run as a program on temporary trees.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "cli/Formats.h"
#include "fileclasses/colFiles.h"
#include "fsutil/ts.h"
#include "packaging/StdRegex.h"
#include "platform/HostPaths.h"
#include "tests/cli/RunProgram.h"
#include "tests/support/TempTree.h"

namespace {

using testsupport::ProgramResult;
using testsupport::RunOptions;

const std::string kBadName = "bad\xff.mp3";                   // not valid UTF-8
const std::string kOddName = "say \"hi\", then\tgo.mp3";     // comma, quote and tab

std::vector<std::string> Lines(const std::string& text, char end = '\n') {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line, end);) lines.push_back(line);
    return lines;
}

std::string Column(const std::string& line, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = line.find('\t', start) + 1;
    return line.substr(start, line.find('\t', start) - start);
}

class FindTool : public ::testing::Test {
protected:
    FindTool() {
        for (const auto& name : {"S1/T/d.mp3", "S1/c.mp3", "S2/e.mp3", "a.mp3", "b.txt", "x.MP3", "Album.mp3/"})
            tree.Add(name);
        tree.Add(kBadName);
        tree.Add(kOddName);
        tree.Add("S2/sized.mp3", "twelve bytes");
        const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};  // 2001-09-09T01:46:40Z
        utimensat(AT_FDCWD, tree.path("S2/sized.mp3").c_str(), times, 0);
    }

    std::string Root() const { return tree.root().string(); }

    static ProgramResult Find(const std::vector<std::string>& args, const RunOptions& options = {}) {
        return testsupport::RunProgram(TARNWICK_FIND, args, options);
    }

    // What the window's collection finds, as tarnwick-find prints it.
    static std::string CollectionTsv(const std::string& folder, const std::string& pattern, bool recursive) {
        colFiles files;
        files.LoadFiles(ts::EnsureEndsWith(folder, "\\") + pattern, recursive);
        std::string out;
        for (const auto& file : files) {
            const std::string host = platform::ToHostPath(file->sFilename()).value();
            const std::size_t cut = host.rfind('/') + 1;
            const std::string_view view(host);
            cli::AppendTsv(out, {view.substr(cut), view.substr(0, cut), file->lSize(), file->dLastModified(),
                                 file->dCreated()});
        }
        return out;
    }

    testsupport::TempTree tree;
};

TEST_F(FindTool, ListsWhatTheCollectionFindsInItsOrder) {
    const ProgramResult result = Find({"-r", Root(), "*.mp3"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, CollectionTsv(Root(), "*.mp3", true));

    // Subfolders first, depth first; then the folder's own files. Names keep
    // their bytes; the folder named like a match is no file.
    std::vector<std::string> names;
    for (const auto& line : Lines(result.out)) names.push_back(Column(line, 0));
    const std::vector<std::string> expected = {"d.mp3", "c.mp3", "e.mp3", "sized.mp3", "a.mp3", kBadName,
                                               "say \"hi\", then", "x.MP3"};
    EXPECT_EQ(names, expected);  // the tab in kOddName splits its row here, as TSV must
    EXPECT_EQ(Lines(result.out)[0].substr(0, 6 + Root().size() + 6), "d.mp3\t" + Root() + "/S1/T/");
}

TEST_F(FindTool, PrintsSizeAndDatesOfEachFile) {
    const ProgramResult result = Find({Root() + "/S2", "sized.mp3"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Column(lines[0], 1), Root() + "/S2/");
    EXPECT_EQ(Column(lines[0], 2), "12");
    EXPECT_EQ(Column(lines[0], 3), "2001-09-09T01:46:40Z");
    EXPECT_TRUE(std::regex_match(Column(lines[0], 4), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")));
}

TEST_F(FindTool, ReadsFoldersInEveryFormOfTheLayer) {
    const std::string expected = CollectionTsv(Root(), "*", false);
    EXPECT_EQ(Find({Root(), "*"}).out, expected);
    EXPECT_EQ(Find({Root() + "/"}).out, expected);  // the pattern defaults to *
    std::string windows = "Z:" + Root();
    for (char& c : windows)
        if (c == '/') c = '\\';
    EXPECT_EQ(Find({windows + "\\"}).out, expected);

    // Relative to the program's current folder, and printed that way.
    RunOptions inRoot;
    inRoot.directory = Root();
    const ProgramResult relative = Find({"-r", "S1"}, inRoot);
    EXPECT_EQ(Lines(relative.out).at(0).substr(0, 12), "d.mp3\tS1/T/\t");
    EXPECT_EQ(Lines(relative.out).at(1).substr(0, 10), "c.mp3\tS1/\t");
}

TEST_F(FindTool, WritesEachFormat) {
    const ProgramResult csv = Find({"--format", "csv", Root(), "*.mp3"});
    const auto csvLines = Lines(csv.out);
    ASSERT_EQ(csvLines.size(), 5u);  // a header and four files: the tab needs no line of its own
    EXPECT_EQ(csvLines[0], "Filename,FilePath,FileSize,Last Updated,Created\r");
    EXPECT_EQ(csvLines[3].rfind("\"say \"\"hi\"\", then\tgo.mp3\"," + Root() + "/,0,", 0), 0u) << csvLines[3];
    EXPECT_TRUE(cli::IsValidUtf8(csv.out));

    const ProgramResult json = Find({"--format=json", Root(), "*.mp3"});
    EXPECT_EQ(Lines(json.out).size(), 4u);
    EXPECT_TRUE(cli::IsValidUtf8(json.out));
    EXPECT_NE(json.out.find("{\"name\":\"bad\xEF\xBF\xBD.mp3\",\"name_base64\":\"YmFk/y5tcDM=\",\"folder\":\""),
              std::string::npos);
    EXPECT_NE(json.out.find("\"say \\\"hi\\\", then\\tgo.mp3\""), std::string::npos);

    const ProgramResult header = Find({"--header", Root(), "a.mp3"});
    EXPECT_EQ(Lines(header.out).at(0), "Filename\tFilePath\tFileSize\tLast Updated\tCreated");

    const ProgramResult null = Find({"-r0", Root(), "*.mp3"});
    const auto names = Lines(null.out, '\0');
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(names[0], Root() + "/S1/T/d.mp3");
    EXPECT_EQ(names[5], Root() + "/" + kBadName);
    EXPECT_EQ(names[6], Root() + "/" + kOddName);
}

// The layer shows a "\\" inside a host name as U+F05C; the listing must give
// the name back as the host has it, so that other programs can open it.
TEST_F(FindTool, NamesWithABackslashComeBackAsTheHostHasThem) {
    tree.Add("S3/back\\slash.mp3", "abc");
    const ProgramResult tsv = Find({Root() + "/S3"});
    EXPECT_EQ(Column(tsv.out, 0), "back\\slash.mp3");
    EXPECT_EQ(Column(tsv.out, 2), "3");  // the file was reached through its name
    const ProgramResult null = Find({"-0", Root() + "/S3"});
    EXPECT_EQ(null.out, Root() + "/S3/back\\slash.mp3" + std::string(1, '\0'));
}

// A pattern holding "/" lists a subfolder's files under that subfolder, so
// "-0 | xargs rm" removes the files listed and no others.
TEST_F(FindTool, PatternWithASlashNamesTheSubfolder) {
    tree.Add("d/config.txt", "keep\n");
    tree.Add("d/cache/config.txt", "tmp\n");
    RunOptions inRoot;
    inRoot.directory = Root();
    EXPECT_EQ(Find({"-0", "d", "cache/*.txt"}, inRoot).out, std::string("d/cache/config.txt") + '\0');
    EXPECT_EQ(Column(Find({Root() + "/d", "cache/*.txt"}).out, 1), Root() + "/d/cache/");
}

// Linux paths are taken as Linux paths, wherever the program starts and
// whichever drive holds them: the README's own set-up, and a folder whose
// name holds a "\" typed back as the listing prints it.
TEST_F(FindTool, LinuxPathsAsTheyArePrinted) {
    tree.Add("back\\slash/f.mp3", "abc");
    setenv("TARNWICK_DRIVES", ("C=" + Root()).c_str(), 1);
    RunOptions inRoot;
    inRoot.directory = Root() + "/S1";
    const ProgramResult mapped = Find({"-r0", Root() + "/S1", "*.mp3"}, inRoot);
    const ProgramResult backslash = Find({"-0", Root() + "/back\\slash"}, inRoot);
    unsetenv("TARNWICK_DRIVES");
    EXPECT_EQ(mapped.out, Root() + "/S1/T/d.mp3" + '\0' + Root() + "/S1/c.mp3" + '\0') << mapped.err;
    EXPECT_EQ(backslash.out, Root() + "/back\\slash/f.mp3" + '\0') << backslash.err;
}

// A folder typed in another letter case is searched, and the rows name the
// files as they are on disk, so that other programs can open them.
TEST_F(FindTool, FolderInAnotherCasePrintedAsOnDisk) {
    const ProgramResult result = Find({"-r0", Root() + "/s1"});
    EXPECT_EQ(result.out, Root() + "/S1/T/d.mp3" + '\0' + Root() + "/S1/c.mp3" + '\0') << result.err;
}

TEST_F(FindTool, ReportsTheCountOnStandardError) {
    const ProgramResult found = Find({"-r", Root(), "*.mp3"});
    EXPECT_TRUE(std::regex_match(found.err, std::regex(R"(Found 8 files in \d+\.\d\d second\(s\)\.\n)"))) << found.err;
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
        {{Root() + "/missing"}, 1, "tarnwick-find: no such folder: "},
        {{Root() + "/a.mp3"}, 1, "tarnwick-find: not a folder: "},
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

TEST_F(FindTool, FailsWhenTheListingCannotBeWritten) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
    RunOptions toFullDevice;
    toFullDevice.stdoutFile = "/dev/full";
    const ProgramResult result = Find({"-r", Root()}, toFullDevice);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.rfind("tarnwick-find: cannot write the listing: ", 0), 0u) << result.err;
}

}  // namespace

namespace {

// Odd names, links to a sibling and to an ancestor, a folder that only its
// owner may read, and a sparse file past 4 GiB.
class FindLikeTheCollection : public FindTool {
protected:
    FindLikeTheCollection() {
        for (const auto& name : {"A.mp3", "b.MP3", "B.mp3", "-dash.mp3", " lead.mp3", "back\\slash.mp3", "S1/T/deep.mp3", "locked/q.mp3", "S3/"})
            tree.Add(name);
        std::filesystem::create_directory_symlink("../S2", tree.path("S1/toS2"));
        std::filesystem::create_directory_symlink("../..", tree.path("S1/T/up"));
        std::filesystem::create_symlink("../A.mp3", tree.path("S3/filelink.mp3"));
        std::filesystem::resize_file(tree.path("S2/sized.mp3"), std::uintmax_t{5} << 30);
        std::filesystem::permissions(tree.path("locked"), std::filesystem::perms::owner_all);
    }
};

TEST_F(FindLikeTheCollection, FollowingLinksListsTheSameRowsInTheSameOrder) {
    for (const char* pattern : {"*.mp3", "*", "b.mp3", "*.", "?.mp3", ".*"}) {
        SCOPED_TRACE(pattern);
        const ProgramResult result = Find({"-rL", Root(), pattern});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, CollectionTsv(Root(), pattern, true));
    }
    const ProgramResult big = Find({Root() + "/S2", "sized.mp3"});
    EXPECT_EQ(Column(big.out, 2), "5368709120");
}

// The README's recipe feeds rm: without -L nothing outside FOLDER may be
// listed, however the links inside point.
TEST(FindLinks, NothingOutsideTheFolderUnlessAskedFor) {
    testsupport::TempTree outside({"important.tmp", "more/important.tmp"});
    testsupport::TempTree tree({"inside.tmp", "sub/keep.txt"});
    std::filesystem::create_directory_symlink(outside.root(), tree.path("link-to-elsewhere"));
    std::filesystem::create_directory_symlink(outside.root(), tree.path("sub/deeper-link"));
    const std::string root = tree.root().string();

    const ProgramResult plain = testsupport::RunProgram(TARNWICK_FIND, {"-r", "-0", root, "*"});
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(plain.out, root + "/sub/keep.txt" + '\0' + root + "/inside.tmp" + '\0');

    const ProgramResult followed = testsupport::RunProgram(TARNWICK_FIND, {"-rL", "-0", root, "*.tmp"});
    EXPECT_NE(followed.out.find(root + "/link-to-elsewhere/more/important.tmp"), std::string::npos);
}

// A link to nothing and a file that vanished have no size or dates: the
// row says so rather than showing made-up values.
TEST(FindLinks, ALinkToNothingHasEmptyFacts) {
    testsupport::TempTree tree;
    std::filesystem::create_symlink("nowhere", tree.path("gone.mp3"));
    const std::string root = tree.root().string();
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{root}, "gone.mp3\t" + root + "/\t\t\t\n"},
        {{"--format", "csv", root}, "Filename,FilePath,FileSize,Last Updated,Created\r\ngone.mp3," + root + "/,,,\r\n"},
        {{"--format", "json", root},
         "{\"name\":\"gone.mp3\",\"folder\":\"" + root + "/\",\"size\":null,\"modified\":null,\"created\":null}\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(testsupport::RunProgram(TARNWICK_FIND, c.args).out, c.out);
}

// Permissions mean nothing to root, so the program runs as nobody there.
class FindAsUser : public ::testing::Test {
protected:
    void SetUp() override {
        if (geteuid() == 0 && access(kSetpriv, X_OK) != 0) GTEST_SKIP() << "runs as root and has no setpriv";
        for (const auto& name : {"open/x.mp3", "locked/hidden.mp3", "esc\x1b[31m/y.mp3", "z.mp3"}) tree.Add(name);
        std::filesystem::permissions(tree.root(), std::filesystem::perms::all & ~std::filesystem::perms::group_write &
                                                      ~std::filesystem::perms::others_write);
        for (const auto& folder : {"locked", "esc\x1b[31m"})
            std::filesystem::permissions(tree.path(folder), std::filesystem::perms::none);
    }

    static ProgramResult Find(std::vector<std::string> args) {
        if (geteuid() != 0) return testsupport::RunProgram(TARNWICK_FIND, args);
        args.insert(args.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", TARNWICK_FIND});
        return testsupport::RunProgram(kSetpriv, args);
    }

    static constexpr const char* kSetpriv = "/usr/bin/setpriv";
    testsupport::TempTree tree;
};

TEST_F(FindAsUser, ReportsUnreadableFoldersAndGoesOn) {
    const std::string root = tree.root().string();
    const ProgramResult result = Find({"-r", root, "*.mp3"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out.substr(0, 6), "x.mp3\t");
    EXPECT_NE(result.out.find("z.mp3\t"), std::string::npos);
    const auto lines = Lines(result.err);
    ASSERT_EQ(lines.size(), 3u) << result.err;
    EXPECT_EQ(lines[0], "tarnwick-find: cannot read " + root + "/esc?[31m: Permission denied");
    EXPECT_EQ(lines[1], "tarnwick-find: cannot read " + root + "/locked: Permission denied");
    EXPECT_EQ(lines[2].rfind("Found 2 files in ", 0), 0u);

    const ProgramResult quiet = Find({"-rq", root, "*.mp3"});
    EXPECT_EQ(quiet.exitCode, 1);
    EXPECT_EQ(quiet.out, result.out);
    EXPECT_EQ(quiet.err.rfind("Found 2 files in ", 0), 0u) << quiet.err;

    for (const auto& args : {std::vector<std::string>{"-r", root + "/locked"}, {"-q", root + "/locked"}}) {
        const ProgramResult folder = Find(args);
        EXPECT_EQ(folder.exitCode, 1);
        EXPECT_EQ(folder.err, "tarnwick-find: cannot read " + root + "/locked: Permission denied\n");
        EXPECT_EQ(folder.out, "");
    }
}

}  // namespace
