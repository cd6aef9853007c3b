// tarnwick-find on what only Linux has: names no Windows name can be (bytes
// that are no UTF-8, quotes, tabs, "\\"), Linux paths given as FOLDER,
// links, permissions and /dev/full.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/cli/FindTool.h"
#include "tests/support/DeepChain.h"

namespace {

using findtool::Column;
using findtool::FindTool;
using findtool::Lines;
using testsupport::ProgramResult;
using testsupport::RunOptions;

const std::string kBadName = "bad\xff.mp3";                   // not valid UTF-8
const std::string kOddName = "say \"hi\", then\tgo.mp3";     // comma, quote and tab

TEST_F(FindTool, OddNamesKeepTheirBytesInEveryFormat) {
    tree.Add(kBadName);
    tree.Add(kOddName);
    const ProgramResult result = Find({"-r", Root(), "*.mp3"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, CollectionTsv(Root(), "*.mp3", true));
    std::vector<std::string> names;
    for (const auto& line : Lines(result.out)) names.push_back(Column(line, 0));
    const std::vector<std::string> expected = {"d.mp3", "c.mp3", "e.mp3", "sized.mp3", "a.mp3", kBadName,
                                               "say \"hi\", then", "x.MP3"};
    EXPECT_EQ(names, expected);  // the tab in kOddName splits its row here, as TSV must

    const ProgramResult csv = Find({"--format", "csv", Root(), "*.mp3"});
    const auto csvLines = Lines(csv.out);
    ASSERT_EQ(csvLines.size(), 5u);  // a header and four files: the tab needs no line of its own
    EXPECT_EQ(csvLines[3].rfind("\"say \"\"hi\"\", then\tgo.mp3\"," + Root() + "/,0,", 0), 0u) << csvLines[3];
    EXPECT_TRUE(cli::IsValidUtf8(csv.out));

    const ProgramResult json = Find({"--format=json", Root(), "*.mp3"});
    EXPECT_EQ(Lines(json.out).size(), 4u);
    EXPECT_TRUE(cli::IsValidUtf8(json.out));
    EXPECT_NE(json.out.find("{\"name\":\"bad\xEF\xBF\xBD.mp3\",\"name_base64\":\"YmFk/y5tcDM=\",\"folder\":\""),
              std::string::npos);
    EXPECT_NE(json.out.find("\"say \\\"hi\\\", then\\tgo.mp3\""), std::string::npos);

    const auto null = Lines(Find({"-r0", Root(), "*.mp3"}).out, '\0');
    ASSERT_EQ(null.size(), 8u);
    EXPECT_EQ(null[5], Root() + "/" + kBadName);
    EXPECT_EQ(null[6], Root() + "/" + kOddName);
}

// Drive Z: is the Linux root by default.
TEST_F(FindTool, ReadsALinuxFolderByItsWindowsText) {
    std::string windows = "Z:" + Root();
    for (char& c : windows)
        if (c == '/') c = '\\';
    EXPECT_EQ(Find({windows + "\\"}).out, CollectionTsv(Root(), "*", false));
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

    // The longest name of nothing but "\\" (765 bytes as the layer shows it).
    const std::string longest(255, '\\');
    tree.Add("S4/" + longest, "abcd");
    const ProgramResult many = Find({Root() + "/S4"});
    EXPECT_EQ(many.exitCode, 0) << many.err;
    EXPECT_EQ(Column(many.out, 0), longest);
    EXPECT_EQ(Column(many.out, 2), "4");
}

// "a\\b.txt" and "a<U+F05C>b.txt" are two files: each is listed once, as it
// is on disk, and read for its own facts; the README's recipe removes each
// alone; a folder whose name holds U+F05C is searched.
TEST_F(FindTool, ABackslashAndItsStandInAreTwoFiles) {
    const std::string standIn = "\xEF\x81\x9C";
    const std::string backslash = "a\\b.txt", real = "a" + standIn + "b.txt";
    tree.Add("S5/" + backslash, "1");
    tree.Add("S5/" + real, "22");
    tree.Add("S5/in" + standIn + "side/inner.txt", "333");
    const std::string folder = Root() + "/S5";

    const ProgramResult listed = Find({folder});
    const auto rows = Lines(listed.out);
    ASSERT_EQ(rows.size(), 2u) << listed.out << listed.err;
    EXPECT_EQ(Column(rows[0], 0), real);
    EXPECT_EQ(Column(rows[0], 2), "2");
    EXPECT_EQ(Column(rows[1], 0), backslash);
    EXPECT_EQ(Column(rows[1], 2), "1");
    EXPECT_EQ(Find({"-0", folder}).out, folder + "/" + real + '\0' + folder + "/" + backslash + '\0');

    const std::string inner = folder + "/in" + standIn + "side/inner.txt" + '\0';
    EXPECT_EQ(Find({"-0", folder + "/in" + standIn + "side"}).out, inner);
    EXPECT_EQ(Find({"-0", folder, "in" + standIn + "side/*"}).out, inner);
    EXPECT_EQ(Find({"-r0", folder, "inner.txt"}).out, inner);

    const auto removeBy = [&folder](const std::string& pattern) {
        const std::string recipe = "\"$0\" -0 \"$1\" \"$2\" | xargs -0 -r rm --";
        return testsupport::RunProgram("/bin/sh", {"-c", recipe, TARNWICK_FIND, folder, pattern});
    };
    // A PATTERN is a Linux text: each name as it is on disk.
    EXPECT_EQ(removeBy(real).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(tree.path("S5/" + real)));
    EXPECT_TRUE(std::filesystem::exists(tree.path("S5/" + backslash)));
    tree.Add("S5/" + real, "22");
    EXPECT_EQ(removeBy(backslash).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(tree.path("S5/" + backslash)));
    EXPECT_TRUE(std::filesystem::exists(tree.path("S5/" + real)));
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

// With Z: on a folder of its own, a Linux path outside every drive is
// neither searched below Z: nor called missing: the message says why.
TEST_F(FindTool, LinuxPathsOnNoDriveAreNamedSo) {
    setenv("TARNWICK_DRIVES", ("Z=" + Root() + "/S1;D=").c_str(), 1);
    const ProgramResult below = Find({"-0", Root() + "/S1/T"});
    const ProgramResult outside = Find({"-0", "/T"});  // Z:\T exists, /T does not
    unsetenv("TARNWICK_DRIVES");
    EXPECT_EQ(below.out, Root() + "/S1/T/d.mp3" + '\0') << below.err;
    EXPECT_EQ(outside.exitCode, 1);
    EXPECT_EQ(outside.out, "");
    EXPECT_EQ(outside.err, "tarnwick-find: no drive holds /T (see TARNWICK_DRIVES)\n");
}

// A folder typed in another letter case is searched, and the rows name the
// files as they are on disk, so that other programs can open them.
TEST_F(FindTool, FolderInAnotherCasePrintedAsOnDisk) {
    const ProgramResult result = Find({"-r0", Root() + "/s1"});
    EXPECT_EQ(result.out, Root() + "/S1/T/d.mp3" + '\0' + Root() + "/S1/c.mp3" + '\0') << result.err;
}

// Under `ulimit -n` of 32 to 128 every file is listed, in a chain far
// deeper than that and in folders whose facts are asked ahead (TSV).
TEST_F(FindTool, NothingLostUnderALowDescriptorLimit) {
    for (int folder = 0; folder < 300; ++folder)
        for (int file = 0; file < 5; ++file) tree.Add("wide/f" + std::to_string(folder) + "/x" + std::to_string(file));
    tree.Add("deep/");
    const testsupport::DeepChain chain(tree.path("deep"), 3000, "d", true);
    const auto limited = [](const char* limit, std::vector<std::string> args) {
        args.insert(args.begin(), {"-c", std::string("ulimit -n ") + limit + " && exec \"$0\" \"$@\"", TARNWICK_FIND});
        return testsupport::RunProgram("/bin/sh", args);
    };
    const ProgramResult deep = limited("32", {"-r0", Root() + "/deep"});
    EXPECT_EQ(deep.exitCode, 0) << deep.err;
    EXPECT_EQ(Lines(deep.out, '\0').size(), 3001u);
    for (const char* limit : {"64", "128"}) {
        const ProgramResult wide = limited(limit, {"-r", Root() + "/wide"});
        EXPECT_EQ(wide.exitCode, 0) << wide.err;
        EXPECT_EQ(Lines(wide.out).size(), 1500u) << limit;
    }
}

// Under `ulimit -v` of 8 to 32 MB the search either ends or says it ran
// out of memory, with status 1 and the rows found so far written whole;
// it never aborts. A sanitizer's reserved memory does not fit such limits.
TEST_F(FindTool, OutOfMemoryIsAnErrorLikeAnyOther) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's shadow memory exceeds the limits";
#endif
    tree.Add("deep/");
    const testsupport::DeepChain chain(tree.path("deep"), 3000, "d", true);
    const std::string all = Find({"-r", Root() + "/deep"}).out;
    for (const char* megabytes : {"8", "12", "16", "24", "32"}) {
        SCOPED_TRACE(megabytes);
        const std::string limit = "ulimit -v " + std::to_string(std::stoi(megabytes) * 1024);
        const ProgramResult result = testsupport::RunProgram(
            "/bin/sh", {"-c", limit + " && exec \"$0\" \"$@\"", TARNWICK_FIND, "-r", Root() + "/deep"});
        if (result.exitCode == 1) {
            EXPECT_EQ(result.err, "tarnwick-find: out of memory\n");
            EXPECT_EQ(all.rfind(result.out, 0), 0u);
            EXPECT_TRUE(result.out.empty() || result.out.back() == '\n');
        } else {
            EXPECT_EQ(result.exitCode, 0) << result.err;
            EXPECT_EQ(result.out, all);
        }
    }
}

TEST_F(FindTool, FailsWhenTheListingCannotBeWritten) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
    RunOptions toFullDevice;
    toFullDevice.stdoutFile = "/dev/full";
    const ProgramResult result = Find({"-r", Root()}, toFullDevice);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.rfind("tarnwick-find: cannot write the listing: ", 0), 0u) << result.err;

    for (const char* option : {"--help", "--version"}) {
        const ProgramResult shown = Find({option}, toFullDevice);
        EXPECT_EQ(shown.exitCode, 1) << option;
        EXPECT_EQ(shown.err, std::string("tarnwick-find: cannot write the ") + (option + 2) +
                                 ": No space left on device\n");
    }
}

// A reader that has gone (head has read enough) ends the program by
// SIGPIPE, as it ends find, and as the help says: no message, no status 1.
TEST_F(FindTool, AClosedPipeEndsTheProgramBySigpipe) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);  // nobody will read
    const std::string program = TARNWICK_FIND;
    const std::string root = Root();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::signal(SIGPIPE, SIG_DFL);  // as a shell starts it
        dup2(ends[1], 1);
        execl(program.c_str(), program.c_str(), "-r", root.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ends[1]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGPIPE);
}

// A pseudo-terminal: what the program writes to its standard output when
// that is a terminal.
class Terminal {
public:
    Terminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
        name_ = ptsname(master_);
        // Held open, so that what the program wrote stays readable after it ended.
        slave_ = open(name_.c_str(), O_RDWR | O_NOCTTY);
    }
    ~Terminal() {
        if (slave_ >= 0) close(slave_);
        if (master_ >= 0) close(master_);
    }
    bool Ready() const { return slave_ >= 0; }
    const std::string& Name() const { return name_; }
    std::string Read() const {
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = read(master_, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
        return text;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string name_;
};

// A name can change a terminal's title or colours; on a terminal the row
// shows its control characters as "?", through a pipe its bytes go as they are.
TEST_F(FindTool, RowsOnATerminalShowControlCharactersVisibly) {
    const std::string folder = "title\x1b]0;PWNED\x07";
    tree.Add(folder + "/esc\x1b[31m\x9b.mp3");
    Terminal terminal;
    if (!terminal.Ready()) GTEST_SKIP() << "no pseudo-terminal here";
    RunOptions toTerminal;
    toTerminal.stdoutFile = terminal.Name();
    for (const std::string format : {"tsv", "csv", "json"}) {
        const ProgramResult shown = Find({"-r", "--format", format, Root(), "esc*"}, toTerminal);
        EXPECT_EQ(shown.exitCode, 0) << shown.err;
        const std::string out = terminal.Read();
        EXPECT_NE(out.find("esc?[31m?.mp3"), std::string::npos) << format << ": " << out;
        EXPECT_NE(out.find("title?]0;PWNED?"), std::string::npos) << format << ": " << out;
        EXPECT_EQ(out.find('\x1b'), std::string::npos) << format;
        EXPECT_EQ(out.find('\x07'), std::string::npos) << format;
    }
    const ProgramResult null = Find({"-r0", Root(), "esc*"}, toTerminal);
    EXPECT_EQ(terminal.Read(), Root() + "/title?]0;PWNED?/esc?[31m?.mp3" + '\0');

    const ProgramResult piped = Find({"-r", Root(), "esc*"});
    EXPECT_EQ(Column(piped.out, 0), "esc\x1b[31m\x9b.mp3");
    EXPECT_EQ(Column(piped.out, 1), Root() + "/" + folder + "/");
    EXPECT_EQ(Find({"-r0", Root(), "esc*"}).out, Root() + "/" + folder + "/esc\x1b[31m\x9b.mp3" + '\0');
}

// A Linux path as PATTERN is a usage error, not a search of FOLDER for it.
TEST_F(FindTool, AWholePathAsPatternIsAUsageError) {
    for (const char* pattern : {"/etc/host*", "/x/keep.tmp", "//server/share/x"}) {
        const ProgramResult result = Find({Root(), pattern});
        EXPECT_EQ(result.exitCode, 2) << pattern;
        EXPECT_EQ(result.err.rfind("tarnwick-find: PATTERN '" + std::string(pattern) + "' ", 0), 0u) << result.err;
    }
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
        tree.Add(kBadName);
        tree.Add(kOddName);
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

    // Nor by way of a pattern whose folder part is a link.
    for (const std::string pattern : {"link-to-elsewhere/*.tmp", "sub/deeper-link/*.tmp", "sub/deeper-link/more/*"}) {
        const ProgramResult through = testsupport::RunProgram(TARNWICK_FIND, {"-r", "-0", root, pattern});
        EXPECT_EQ(through.exitCode, 1) << pattern;
        EXPECT_EQ(through.out, "") << pattern;
        EXPECT_EQ(through.err.rfind("tarnwick-find: linked folder: ", 0), 0u) << through.err;
    }

    const ProgramResult followed = testsupport::RunProgram(TARNWICK_FIND, {"-rL", "-0", root, "*.tmp"});
    EXPECT_NE(followed.out.find(root + "/link-to-elsewhere/more/important.tmp"), std::string::npos);
    const ProgramResult throughFollowed =
        testsupport::RunProgram(TARNWICK_FIND, {"-L", "-0", root, "link-to-elsewhere/*.tmp"});
    EXPECT_EQ(throughFollowed.out, root + "/link-to-elsewhere/important.tmp" + '\0');

    // Nor by a link whose name the system would read as another's: a
    // trailing dot, a wildcard matching a real folder beside it.
    tree.Add("u!/mine.txt");
    std::filesystem::create_directory_symlink(outside.root(), tree.path("e."));
    std::filesystem::create_directory_symlink(outside.root(), tree.path("u?"));
    for (const std::string pattern : {"e./*.tmp", "u?/*"}) {
        const ProgramResult through = testsupport::RunProgram(TARNWICK_FIND, {"-r", "-0", root, pattern});
        EXPECT_EQ(through.exitCode, 1) << pattern;
        EXPECT_EQ(through.out, "") << pattern;
        EXPECT_EQ(through.err, "tarnwick-find: linked folder: " + root + "/" + pattern.substr(0, 2) +
                                   " (a pattern passes through links only with -L)\n");
    }
    EXPECT_EQ(testsupport::RunProgram(TARNWICK_FIND, {"-0", root, "u!/*"}).out, root + "/u!/mine.txt" + '\0');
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

    // Nothing is known about it: no filter lets it through.
    for (const char* filter : {"--size=-1G", "--newer=1601-01-01", "--created-newer=1601-01-01"})
        EXPECT_EQ(testsupport::RunProgram(TARNWICK_FIND, {root, filter}).out, "") << filter;
}

// Linux names may end in a dot or hold a "\". --exclude matches folder
// names as stored, dots taken literally; a pattern finds a name typed
// exactly, besides what the system's rule finds.
TEST(FindOddNames, ExcludesAndPatternsNameThemAsStored) {
    testsupport::TempTree tree({"dot./a/f", "plain/b/f", "a\\b/f", "f", "x", "x."});
    const std::string root = tree.root().string();
    const auto found = [&root](std::vector<std::string> args) {
        args.insert(args.begin(), {"-r0", root});
        std::vector<std::string> paths;
        for (const auto& path : Lines(testsupport::RunProgram(TARNWICK_FIND, args).out, '\0'))
            paths.push_back(path.substr(root.size() + 1));
        return paths;
    };
    using Paths = std::vector<std::string>;
    const struct {
        std::vector<std::string> args;
        Paths paths;
    } cases[] = {
        {{"f"}, {"a\\b/f", "dot./a/f", "plain/b/f", "f"}},
        {{"--exclude", "dot.", "f"}, {"a\\b/f", "plain/b/f", "f"}},
        {{"--exclude", "DOT.", "f"}, {"a\\b/f", "plain/b/f", "f"}},
        {{"--exclude", "dot", "f"}, {"a\\b/f", "dot./a/f", "plain/b/f", "f"}},
        {{"--exclude", "*.", "f"}, {"a\\b/f", "plain/b/f", "f"}},
        {{"--exclude", "*.*", "f"}, {"a\\b/f", "plain/b/f", "f"}},
        {{"--exclude", "a\\b", "f"}, {"dot./a/f", "plain/b/f", "f"}},
        {{"--exclude", "a?b", "f"}, {"dot./a/f", "plain/b/f", "f"}},
        {{"x."}, {"x."}},
        {{"x"}, {"x"}},
        {{"X."}, {"x"}},
        {{"x.*"}, {"x", "x."}},
    };
    for (const auto& c : cases) EXPECT_EQ(found(c.args), c.paths) << ::testing::PrintToString(c.args);
}

// The kernel's own views keep no birth time: the row shows no created date
// (rather than the last write in its place) and no creation filter lets the
// file through, while the other dates still work.
TEST(FindCreated, NoneShownWhereTheSystemKeepsNone) {
    if (!std::filesystem::exists("/proc/self/mounts")) GTEST_SKIP() << "no /proc";
    const auto run = [](std::vector<std::string> args) {
        args.insert(args.end(), {"/proc/self", "mounts"});
        return testsupport::RunProgram(TARNWICK_FIND, args).out;
    };
    const std::string json = run({"--format", "json"});
    EXPECT_NE(json.find("\"created\":null}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"modified\":\""), std::string::npos) << json;
    const auto rows = Lines(run({}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Column(rows[0], 4), "");
    EXPECT_EQ(run({"--created-newer", "1601-01-01"}), "");
    EXPECT_EQ(run({"--created-older", "9999-12-31"}), "");
    EXPECT_NE(run({"--newer", "1601-01-01"}), "");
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

// A folder below one the user may not read is judged by the system's own
// answer, as the window judges it: not "no such folder".
TEST_F(FindAsUser, AFolderBehindALockedOneIsPermissionDenied) {
    const std::string root = tree.root().string();
    tree.Add("locked/sub/x.mp3");
    std::filesystem::permissions(tree.path("locked"), std::filesystem::perms::none);
    for (const auto& args : {std::vector<std::string>{root + "/locked/sub"}, {root, "locked/sub/*.mp3"}}) {
        const ProgramResult result = Find(args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, "tarnwick-find: cannot read " + root + "/locked/sub: Permission denied\n");
    }
}

// A folder the user may pass through but not list still leads to the
// subfolders a pattern names, as a path through it does.
TEST_F(FindAsUser, APatternPassesThroughAFolderThatCannotBeListed) {
    const std::string root = tree.root().string();
    tree.Add("pass/in/y.mp3");
    std::filesystem::permissions(tree.path("pass"), std::filesystem::perms::owner_exec |
                                                        std::filesystem::perms::group_exec |
                                                        std::filesystem::perms::others_exec);
    EXPECT_EQ(Find({"-0", root, "pass/in/*.mp3"}).out, root + "/pass/in/y.mp3" + '\0');
    EXPECT_EQ(Find({"-0", root + "/pass/in", "*.mp3"}).out, root + "/pass/in/y.mp3" + '\0');
    const ProgramResult listed = Find({root, "pass/*.mp3"});
    EXPECT_EQ(listed.err, "tarnwick-find: cannot read " + root + "/pass: Permission denied\n");
}

// FOLDER as a file:// address, as the window takes it: this computer by no
// name, "localhost" or its own host name; another's, a NUL or no path refused.
TEST(FindAddress, FileAddressesOfThisComputer) {
    testsupport::TempTree tree({"a b/x.mp3"});
    const std::string root = tree.root().string();
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    for (const std::string& address : {"file://" + root + "/a%20b", "file://localhost" + root + "/a%20b/",
                                      "FILE://" + std::string(host) + root + "/a%20b"}) {
        const ProgramResult found = testsupport::RunProgram(TARNWICK_FIND, {"-0", address, "*.mp3"});
        EXPECT_EQ(found.exitCode, 0) << address << ": " << found.err;
        EXPECT_EQ(found.out, root + "/a b/x.mp3" + '\0') << address;
    }
    const struct {
        std::string address;
        std::string says;
    } refused[] = {
        {"file://server/share", "cannot search file://server/share: the address names another computer; only this "
                                "computer's folders can be searched"},
        {"file://" + root + "/a%00/../..", "cannot search file://" + root +
                                               "/a%00/../..: the address holds a character that no folder's name can "
                                               "hold (such as %00)"},
        {"file://", "FOLDER file:// names no folder"},
        {"file:", "FOLDER file: names no folder"},
    };
    for (const auto& c : refused) {
        const ProgramResult result = testsupport::RunProgram(TARNWICK_FIND, {c.address, "*"});
        EXPECT_EQ(result.exitCode, 1) << c.address;
        EXPECT_EQ(result.err, "tarnwick-find: " + c.says + "\n");
        EXPECT_EQ(result.out, "");
    }
}

}  // namespace
