#include "tests/support/TempTree.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#endif

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

#include "platform/HostPaths.h"

namespace fs = std::filesystem;

namespace testsupport {

namespace {

// A new folder of our own under the system's temporary folder.
fs::path MakeRoot() {
    static std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path root = fs::temp_directory_path() / ("tarnwick-test-" + std::to_string(random() % 1000000000));
        std::error_code error;
        if (fs::create_directory(root, error)) return root;
    }
    throw std::runtime_error("cannot make a temporary folder");
}

// Gives every folder back its permissions so that the tree can be removed.
void MakeRemovable(const fs::path& root) {
    std::error_code error;
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, error);
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (error) break;
        if (it->is_directory(error) && !it->is_symlink(error))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
}

// A name of UTF-8 text as the system's path: on Windows a plain char text
// would be read in the C library's locale, byte by byte.
fs::path HostName(const std::string& name) {
#ifdef _WIN32
    return fs::path(std::u8string(name.begin(), name.end()));
#else
    return name;
#endif
}

}  // namespace

TempTree::TempTree(std::initializer_list<std::string> entries)
    : TempTree(std::vector<std::string>(entries)) {}

TempTree::TempTree(const std::vector<std::string>& entries) : root_(MakeRoot()) {
    for (const auto& entry : entries) Add(entry);
}

TempTree::~TempTree() {
    if (drive_ != 0) platform::MapDrive(drive_, "");
    std::error_code error;
    MakeRemovable(root_);
    fs::remove_all(root_, error);
}

void TempTree::Add(const std::string& entry, const std::string& content) {
    const fs::path full = path(entry);
    if (!entry.empty() && entry.back() == '/') {
        fs::create_directories(full);
        return;
    }
    fs::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << content;
}

fs::path TempTree::path(const std::string& relative) const { return root_ / HostName(relative); }

std::string TempTree::MapDrive(char letter) {
    platform::MapDrive(letter, root_.string());
    drive_ = letter;
    return std::string(1, letter) + ":\\";
}

std::string TempTree::Windows(const std::string& relative) const {
    std::string text = std::string(1, drive_) + ":\\" + relative;
    for (char& c : text)
        if (c == '/') c = '\\';
    return text;
}

#ifdef _WIN32
int OpenDescriptorCount() {
    DWORD count = 0;
    GetProcessHandleCount(GetCurrentProcess(), &count);
    return static_cast<int>(count);
}
#else
int OpenDescriptorCount() {
    int count = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') ++count;
        closedir(dir);
        --count;  // the descriptor of this very listing
    }
    return count;
}
#endif

}  // namespace testsupport
