#include "tests/support/TempTree.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/HostPaths.h"

namespace fs = std::filesystem;

namespace testsupport {

namespace {

fs::path MakeRoot() {
    std::string pattern = (fs::temp_directory_path() / "tarnwick-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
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
    const fs::path full = root_ / entry;
    if (!entry.empty() && entry.back() == '/') {
        fs::create_directories(full);
        return;
    }
    fs::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << content;
}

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

}  // namespace testsupport
