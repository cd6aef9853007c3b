// A chain of folders far deeper than one path can name, for the tests of
// long paths and deep searches.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace searchtest {

// A chain of folders "d" too deep for one path, made and removed level by
// level relative to the folder above.
class DeepChain {
public:
    DeepChain(const std::filesystem::path& root, int depth) : root_(root), depth_(depth) {
        int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY);
        for (int i = 0; i < depth; ++i) {
            mkdirat(fd, "d", 0755);
            const int next = openat(fd, "d", O_RDONLY | O_DIRECTORY);
            close(fd);
            fd = next;
        }
        close(openat(fd, "deep.mp3", O_CREAT | O_WRONLY, 0644));
        close(fd);
    }
    ~DeepChain() {
        // Down to the bottom, then up through "..", removing on the way.
        int fd = open(root_.c_str(), O_RDONLY | O_DIRECTORY);
        for (int i = 0; i < depth_; ++i) {
            const int next = openat(fd, "d", O_RDONLY | O_DIRECTORY);
            close(fd);
            fd = next;
        }
        unlinkat(fd, "deep.mp3", 0);
        for (int i = 0; i < depth_; ++i) {
            const int parent = openat(fd, "..", O_RDONLY | O_DIRECTORY);
            close(fd);
            fd = parent;
            unlinkat(fd, "d", AT_REMOVEDIR);
        }
        close(fd);
    }
    // The Windows text of the bottom folder on drive X.
    std::string Bottom() const {
        std::string text = "X:\\";
        for (int i = 0; i < depth_; ++i) text += "d\\";
        return text;
    }

private:
    std::filesystem::path root_;
    int depth_;
};

}  // namespace searchtest
