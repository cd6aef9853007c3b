// A temporary folder tree built from a list of names, removed afterwards.
// Names ending in "/" are folders; all others are files (their folders are
// made as needed). Example: TempTree tree({"S1/T/d", "S1/c", "a", "empty/"}).
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace testsupport {

class TempTree {
public:
    explicit TempTree(std::initializer_list<std::string> entries = {});
    explicit TempTree(const std::vector<std::string>& entries);
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    // The host path of the root folder, and of an entry below it.
    const std::filesystem::path& root() const { return root_; }
    // Names are UTF-8 text, as everywhere in the program.
    std::filesystem::path path(const std::string& relative) const;

    // Adds a file (with optional content) or, for a name ending in "/", a folder.
    void Add(const std::string& entry, const std::string& content = "");

    // Maps a drive letter to the root and returns its Windows text "X:\";
    // the mapping is removed with the tree.
    std::string MapDrive(char letter);
    // The Windows text of an entry on the mapped drive: "X:\S1\T\d".
    std::string Windows(const std::string& relative = "") const;

private:
    std::filesystem::path root_;
    char drive_ = 0;
};

// Number of file descriptors (on Windows: handles) this process has open.
int OpenDescriptorCount();

}  // namespace testsupport
