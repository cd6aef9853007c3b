// Reads the five grid columns of N files once and prints a checksum: a
// small driver for counting system calls per file (see
// fileinfo_syscalls.sh). With "list" it only gathers the names, the part
// to subtract.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/BenchFiles.h"
#include "fileclasses/clsFile.h"

int main(int argc, char** argv) {
    const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 10000;
    const bool listOnly = argc > 2 && std::strcmp(argv[2], "list") == 0;
    const bench::BenchFiles files(count);
    double sum = 0;
    if (!listOnly)
        for (const auto& name : files.windows()) {
            const clsFile file(name);
            sum += static_cast<double>(file.sNameAndExtension().size() + file.sPath().size());
            sum += static_cast<double>(file.lSize()) + file.dLastModified() + file.dCreated();
        }
    std::printf("%zu files, checksum %.3f\n", files.windows().size(), sum);
    return 0;
}
