// The files that the file-information benchmarks read: the first N regular
// files of a given tree (TARNWICK_BENCH_TREE, e.g. made by gen_tree.py), or
// else a flat folder of N small files made in the temp folder and removed
// afterwards. Each is reached through a drive letter mapped to the tree's
// root, as the window reaches its files.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/HostPaths.h"

namespace bench {

class BenchFiles {
public:
    explicit BenchFiles(std::size_t count, char drive = 'B') {
        const char* given = std::getenv("TARNWICK_BENCH_TREE");
        root_ = given != nullptr ? std::filesystem::path(given) : MakeFlatFolder(count);
        owned_ = given == nullptr;
        platform::MapDrive(drive, root_.string());
        for (const auto& relative : Collect(count)) {
            host_.push_back((root_ / relative).string());
            std::string name = std::string(1, drive) + ":\\" + relative;
            std::replace(name.begin(), name.end(), '/', '\\');
            windows_.push_back(std::move(name));
        }
        if (windows_.size() < count) throw std::runtime_error("the tree holds fewer files than asked for");
    }
    ~BenchFiles() {
        if (owned_) std::filesystem::remove_all(root_);
    }
    BenchFiles(const BenchFiles&) = delete;
    BenchFiles& operator=(const BenchFiles&) = delete;

    const std::vector<std::string>& windows() const { return windows_; }
    const std::vector<std::string>& host() const { return host_; }

private:
    static std::filesystem::path MakeFlatFolder(std::size_t count) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        for (std::size_t i = 0; i < count; ++i)
            std::ofstream(std::filesystem::path(pattern) / ("track " + std::to_string(i) + ".mp3")) << "ID3";
        return pattern;
    }

    // Regular files in name order, the first `count` of them.
    std::vector<std::string> Collect(std::size_t count) const {
        std::vector<std::string> all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_))
            if (entry.is_regular_file() && !entry.is_symlink())
                all.push_back(std::filesystem::relative(entry.path(), root_).string());
        std::sort(all.begin(), all.end());
        if (all.size() > count) all.resize(count);
        return all;
    }

    std::filesystem::path root_;
    bool owned_ = false;
    std::vector<std::string> windows_;
    std::vector<std::string> host_;
};

}  // namespace bench
