// Both clients through the benchmarks' slow file system (bench/slowfs.cpp):
// a search of the mounted folder lists exactly the rows of the same search
// of the folder itself, folder texts aside, in the same order. Skipped where
// FUSE is missing or nothing may be mounted.
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/cli/FindTool.h"

namespace {

using findtool::ProgramResult;
using testsupport::RunProgram;

// Found through PATH, as a user would run it.
ProgramResult Unmount(const std::string& folder, const char* how) {
    return RunProgram("/usr/bin/env", {"fusermount3", how, folder});
}

class SlowFs : public findtool::FindTool {
protected:
    void SetUp() override {
        if (access("/dev/fuse", R_OK | W_OK) != 0) GTEST_SKIP() << "no usable /dev/fuse";
        if (RunProgram("/usr/bin/env", {"fusermount3", "-V"}).exitCode != 0) GTEST_SKIP() << "no fusermount3";
        // Nested folders, names that need care, files that match and files that do not.
        for (const char* name : {"deep/er/still/bottom.mp3", "deep/er/still/notes.txt", "deep/er/mid.MP3",
                                 "deep/top.mp3", "with space/-dash #1;.mp3", "with space/ünï cödé.mp3",
                                 "with space/.hidden.mp3", "empty/", "many/one.mp3", "many/two.mp3",
                                 "many/three.ogg", "many/sub/four.mp3", "many/sub/five.wav", "x/y/z/w/v.mp3"})
            tree.Add(name);
        tree.Add("many/sized.mp3", std::string(5000, 'x'));
        const ProgramResult started = RunProgram(TARNWICK_SLOWFS, {"--delay", "200", Root(), Mounted()});
        if (started.exitCode != 0) GTEST_SKIP() << "cannot mount here: " << started.err;
        mounted = true;
    }

    ~SlowFs() override {
        // A lazy unmount when something still holds it, so that the tree can go.
        if (mounted && Unmount(Mounted(), "-u").exitCode != 0) Unmount(Mounted(), "-uz");
    }

    std::string Mounted() const { return mountPoint.root().string(); }

    // The rows without their created dates: the mount has no birth times to
    // give (libfuse passes none), so each client falls back there as it does
    // on any such file system.
    static std::string Uncreated(const std::string& rows) {
        std::string out;
        for (const std::string& line : findtool::Lines(rows)) out += line.substr(0, line.rfind('\t')) + "\n";
        return out;
    }

    // The mount's rows as if found in the folder itself: each folder text
    // starts with the mount point in place of the folder's own path.
    std::string AsInFolder(const std::string& rows) const {
        std::string out;
        for (const std::string& line : findtool::Lines(Uncreated(rows))) {
            const std::size_t folder = line.find('\t') + 1;
            EXPECT_EQ(line.compare(folder, Mounted().size(), Mounted()), 0) << line;
            out += line.substr(0, folder) + Root() + line.substr(folder + Mounted().size()) + "\n";
        }
        return out;
    }

    testsupport::TempTree mountPoint;
    bool mounted = false;
};

TEST_F(SlowFs, BothClientsListTheFolderItselfsRows) {
    struct Case {
        const char* pattern;
        bool recursive;
    };
    for (const Case& c : {Case{"*.mp3", true}, Case{"*", true}, Case{"*", false}, Case{"*E*", true}}) {
        SCOPED_TRACE(std::string(c.pattern) + (c.recursive ? " with subfolders" : ""));
        std::vector<std::string> args = {Root(), c.pattern};
        if (c.recursive) args.insert(args.begin(), "-r");
        const ProgramResult direct = Find(args);
        ASSERT_EQ(direct.exitCode, 0) << direct.err;
        ASSERT_FALSE(direct.out.empty());
        args[args.size() - 2] = Mounted();
        const ProgramResult slow = Find(args);
        EXPECT_EQ(slow.exitCode, 0) << slow.err;
        EXPECT_EQ(AsInFolder(slow.out), Uncreated(direct.out));
        EXPECT_EQ(AsInFolder(CollectionTsv(Mounted(), c.pattern, c.recursive)),
                  Uncreated(CollectionTsv(Root(), c.pattern, c.recursive)));
    }
}

}  // namespace
