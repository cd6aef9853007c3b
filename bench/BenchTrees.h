// Where the benchmarks find their generated trees: under TARNWICK_BENCH_DIR,
// else a folder in the system's temp folder. A missing tree is generated
// once with gen_tree.py and kept for later runs; its JSON summary, written
// last, tells that it is whole (compare_find.sh keeps the same layout).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace bench {

inline std::filesystem::path TreesFolder() {
    if (const char* folder = std::getenv("TARNWICK_BENCH_DIR")) return folder;
    return std::filesystem::temp_directory_path() / "tarnwick-bench";
}

// The tree of `files` files (seed 1), generated if it is not there yet.
inline std::filesystem::path Tree(long files) {
    namespace fs = std::filesystem;
    const fs::path folder = TreesFolder() / ("tree-" + std::to_string(files));
    const fs::path summary = folder.string() + ".json";
    std::error_code error;
    if (fs::exists(folder) && fs::file_size(summary, error) > 0) return folder;
    fs::create_directories(TreesFolder());
    fs::remove_all(folder);
    fs::remove(summary, error);
    const std::string command = "python3 '" TARNWICK_GEN_TREE "' '" + folder.string() + "' " +
                                std::to_string(files) + " --seed 1 > '" + summary.string() + ".part' && mv '" +
                                summary.string() + ".part' '" + summary.string() + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot generate " + folder.string());
    return folder;
}

}  // namespace bench
