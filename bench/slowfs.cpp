// slowfs: a read-only passthrough FUSE file system over a folder that waits
// a set time before answering every request, so that a search can be
// measured as on a share reached over a network or a disk whose cache is
// cold. Requests are served on many threads (many may wait at once, as on a
// real share), and the kernel caches no entries, attributes or file data,
// so every lookup, stat and listing of a run reaches us and pays the delay.
//
//   slowfs [--delay MICROSECONDS] SOURCE MOUNTPOINT
//
// The delay defaults to 1,000 µs. It returns once the mount is ready and
// serves in the background; `fusermount3 -u MOUNTPOINT` ends it.
#define FUSE_USE_VERSION 31
#include <fuse.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

std::chrono::microseconds delay{1000};
int source = -1;  // the folder served, opened before the mount hides nothing

void wait() { std::this_thread::sleep_for(delay); }

// FUSE paths start with "/"; relative to the source folder, the root is ".".
const char* relative(const char* path) { return path[1] == '\0' ? "." : path + 1; }

int errorCode(int result) { return result < 0 ? -errno : result; }

int getAttributes(const char* path, struct stat* st, fuse_file_info*) {
    wait();
    return errorCode(fstatat(source, relative(path), st, AT_SYMLINK_NOFOLLOW));
}

int readLink(const char* path, char* buffer, size_t size) {
    wait();
    const ssize_t n = readlinkat(source, relative(path), buffer, size - 1);
    if (n < 0) return -errno;
    buffer[n] = '\0';
    return 0;
}

int openFolder(const char* path, fuse_file_info* info) {
    wait();
    const int fd = openat(source, relative(path), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd < 0) return -errno;
    DIR* dir = fdopendir(fd);
    if (dir == nullptr) {
        close(fd);
        return -ENOMEM;
    }
    info->fh = reinterpret_cast<uint64_t>(dir);
    return 0;
}

// The whole listing at once (offset 0): one request per folder, as the
// kernel asks in pages of its own size anyway.
int readFolder(const char*, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info* info,
               fuse_readdir_flags) {
    wait();
    DIR* dir = reinterpret_cast<DIR*>(info->fh);
    rewinddir(dir);
    errno = 0;
    while (dirent* entry = readdir(dir)) {
        struct stat st{};
        st.st_ino = entry->d_ino;
        st.st_mode = static_cast<mode_t>(DTTOIF(entry->d_type));
        if (fill(buffer, entry->d_name, &st, 0, static_cast<fuse_fill_dir_flags>(0)) != 0) break;
    }
    return -errno;
}

int releaseFolder(const char*, fuse_file_info* info) {
    wait();
    closedir(reinterpret_cast<DIR*>(info->fh));
    return 0;
}

int openFile(const char* path, fuse_file_info* info) {
    wait();
    if ((info->flags & O_ACCMODE) != O_RDONLY) return -EROFS;
    const int fd = openat(source, relative(path), O_RDONLY | O_NOFOLLOW);
    if (fd < 0) return -errno;
    info->fh = static_cast<uint64_t>(fd);
    info->direct_io = 1;  // no page cache: every read reaches us
    return 0;
}

int readFile(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* info) {
    wait();
    return errorCode(static_cast<int>(pread(static_cast<int>(info->fh), buffer, size, offset)));
}

int releaseFile(const char*, fuse_file_info* info) {
    wait();
    close(static_cast<int>(info->fh));
    return 0;
}

void* start(fuse_conn_info*, fuse_config* config) {
    config->use_ino = 1;  // the source's inode numbers, so links and loops look as they are
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    config->kernel_cache = 0;
    config->direct_io = 1;
    return nullptr;
}

fuse_operations operations() {
    fuse_operations ops{};
    ops.getattr = getAttributes;
    ops.readlink = readLink;
    ops.open = openFile;
    ops.read = readFile;
    ops.release = releaseFile;
    ops.opendir = openFolder;
    ops.readdir = readFolder;
    ops.releasedir = releaseFolder;
    ops.init = start;
    return ops;
}

int usage() {
    std::fprintf(stderr, "usage: slowfs [--delay MICROSECONDS] SOURCE MOUNTPOINT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> places;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--delay" && i + 1 < argc) {
            char* end = nullptr;
            const long micros = std::strtol(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || micros < 0) return usage();
            delay = std::chrono::microseconds(micros);
        } else if (arg.starts_with("-")) {
            return usage();
        } else {
            places.push_back(arg);
        }
    }
    if (places.size() != 2) return usage();
    source = open(places[0].c_str(), O_RDONLY | O_DIRECTORY);
    if (source < 0) {
        std::perror(places[0].c_str());
        return 1;
    }
    // fuse_main mounts, then goes to the background and serves on many
    // threads; enough of them stay ready that a burst of requests does not
    // wait for threads to start.
    std::vector<std::string> args = {"slowfs", "-o", "ro,fsname=slowfs,subtype=slowfs",
                                     "-o", "max_threads=256,max_idle_threads=64", places[1]};
    std::vector<char*> fuseArgv;
    for (auto& arg : args) fuseArgv.push_back(arg.data());
    const fuse_operations ops = operations();
    return fuse_main(static_cast<int>(fuseArgv.size()), fuseArgv.data(), &ops, nullptr);
}
