// A chain of folders far deeper than one path can name, for the tests of
// long paths, deep searches and file queries on deep names.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testsupport {

// A chain of folders (named "d" unless told) too deep for one path, made and
// removed level by level relative to the folder above; "deep.mp3" at the
// bottom, and with `fileEachLevel` a "level.mp3" in every folder of it.
class DeepChain {
public:
    DeepChain(const std::filesystem::path& root, int depth, std::string folder = "d", bool fileEachLevel = false)
        : root_(root), depth_(depth), folder_(std::move(folder)), fileEachLevel_(fileEachLevel) {
        int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY);
        for (int i = 0; i < depth; ++i) {
            mkdirat(fd, folder_.c_str(), 0755);
            const int next = openat(fd, folder_.c_str(), O_RDONLY | O_DIRECTORY);
            close(fd);
            fd = next;
            if (fileEachLevel_) close(openat(fd, kLevelFile, O_CREAT | O_WRONLY, 0644));
        }
        close(openat(fd, "deep.mp3", O_CREAT | O_WRONLY, 0644));
        close(fd);
    }
    ~DeepChain() {
        // Down to the bottom, then up through "..", removing on the way.
        int fd = open(root_.c_str(), O_RDONLY | O_DIRECTORY);
        for (int i = 0; i < depth_; ++i) {
            const int next = openat(fd, folder_.c_str(), O_RDONLY | O_DIRECTORY);
            close(fd);
            fd = next;
        }
        unlinkat(fd, "deep.mp3", 0);
        for (int i = 0; i < depth_; ++i) {
            if (fileEachLevel_) unlinkat(fd, kLevelFile, 0);
            const int parent = openat(fd, "..", O_RDONLY | O_DIRECTORY);
            close(fd);
            fd = parent;
            unlinkat(fd, folder_.c_str(), AT_REMOVEDIR);
        }
        close(fd);
    }
    // The Windows text of the bottom folder on drive X.
    std::string Bottom() const {
        std::string text = "X:\\";
        for (int i = 0; i < depth_; ++i) text += folder_ + "\\";
        return text;
    }

    static constexpr const char* kLevelFile = "level.mp3";

private:
    std::filesystem::path root_;
    int depth_;
    std::string folder_;
    bool fileEachLevel_;
};

// A link named `name` at the bottom of a chain, leading to `target`; made
// after the chain and removed before it.
class BottomLink {
public:
    BottomLink(const std::filesystem::path& root, int depth, const std::string& folder, std::string name,
               const std::filesystem::path& target)
        : fd_(OpenBottom(root, depth, folder)), name_(std::move(name)) {
        symlinkat(target.c_str(), fd_, name_.c_str());
    }
    ~BottomLink() {
        unlinkat(fd_, name_.c_str(), 0);
        close(fd_);
    }
    BottomLink(const BottomLink&) = delete;
    BottomLink& operator=(const BottomLink&) = delete;

private:
    static int OpenBottom(const std::filesystem::path& root, int depth, const std::string& folder) {
        int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY);
        for (int i = 0; i < depth; ++i) {
            const int next = openat(fd, folder.c_str(), O_RDONLY | O_DIRECTORY);
            close(fd);
            fd = next;
        }
        return fd;
    }

    int fd_;
    std::string name_;
};

}  // namespace testsupport
