// The search's helpers where Linux alone has the machinery: links, folders
// the user may not read, and the kernel's own count of folders opened.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/search/WalkSupport.h"
#include "tests/support/TempTree.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TempTree;
using walktest::Recorder;
using walktest::Search;

// Linked folders inside and outside, a loop, a link to nothing and a folder
// the user may not read (root reads it all the same): the helpers open
// nothing the walk alone would not, and every message comes in its place.
TEST(WalkPool, LinksAndUnreadableFoldersAsTheWalkAlone) {
    TempTree tree({"in/A/a.mp3", "in/A/deep/d.mp3", "in/B/b.mp3", "in/locked/x.mp3", "in/locked/sub/y.mp3", "out/c.mp3",
                   "out/sub/s.mp3"});
    tree.MapDrive('X');
    fs::create_directory_symlink("../B", tree.path("in/A/toB"));
    fs::create_directory_symlink("../../out", tree.path("in/A/toOut"));
    fs::create_directory_symlink(".", tree.path("in/B/loop"));
    fs::create_directory_symlink("../missing", tree.path("in/nowhere"));
    fs::permissions(tree.path("in/locked"), fs::perms::none);
    for (const bool followLinks : {false, true}) {
        Recorder alone;
        Search("X:\\in\\*.mp3", alone, followLinks);
        EXPECT_GE(alone.files.size(), 3u);
        for (const std::size_t helpers : {1, 4}) {
            SCOPED_TRACE(std::to_string(helpers) + (followLinks ? " helpers, links followed" : " helpers"));
            Recorder pooled;
            Search("X:\\in\\*.mp3", pooled, followLinks, true, helpers);
            EXPECT_EQ(pooled.order, alone.order);
            EXPECT_EQ(pooled.sizes, alone.sizes);
        }
    }
}

// Opens of each folder, as the kernel reports them: a watch on every
// folder sees each time the folder itself is opened.
class FolderOpens {
public:
    explicit FolderOpens(const fs::path& root) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        Watch(root);
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_directory() && !entry.is_symlink()) Watch(entry.path());
        Take();  // the opens of the look around just now
    }
    ~FolderOpens() { close(fd_); }
    // Folder and how often it was opened since the last call.
    std::map<std::string, int> Take() {
        std::map<std::string, int> opens;
        alignas(inotify_event) char buffer[65536];
        for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if ((event->mask & IN_OPEN) != 0 && event->len == 0) ++opens[folders_[event->wd]];
                at += sizeof(inotify_event) + event->len;
            }
        return opens;
    }

private:
    void Watch(const fs::path& folder) { folders_[inotify_add_watch(fd_, folder.c_str(), IN_OPEN)] = folder.string(); }

    int fd_;
    std::map<int, std::string> folders_;
};

// However many helpers, each folder is opened (and so listed) once.
TEST(WalkPool, EachFolderOpenedOnce) {
    TempTree tree;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < i % 4; ++j) tree.Add("T" + std::to_string(i) + "/S" + std::to_string(j) + "/f.mp3");
    tree.Add("top.mp3");
    tree.MapDrive('X');
    FolderOpens opens(tree.root());
    for (const std::size_t helpers : {0, 1, 4, 16}) {
        SCOPED_TRACE(helpers);
        Recorder recorder;
        Search("X:\\*.mp3", recorder, false, true, helpers);
        EXPECT_EQ(recorder.files.size(), 61u);
        const auto counted = opens.Take();
        EXPECT_EQ(counted.size(),
                  1u + 30u + 60u);  // no T0, T4, ...: nothing is below them
        for (const auto& [folder, count] : counted) EXPECT_EQ(count, 1) << folder;
    }
}

}  // namespace
