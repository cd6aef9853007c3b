// loadfiles_driver DIR PATTERN: searches the host folder DIR and its
// subfolders for PATTERN with colFiles and prints how many files it found.
// For timing against other tools from outside (compare_find.sh).
#include <cstdio>
#include <string>

#include "fileclasses/colFiles.h"
#include "platform/HostPaths.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DIR PATTERN\n", argv[0]);
        return 2;
    }
    // A drive of its own, so that DIR is reached whatever the current folder.
    platform::MapDrive('B', argv[1]);
    colFiles files;
    const std::int32_t found = files.LoadFiles(std::string("B:\\") + argv[2], true);
    std::printf("%d\n", found);
    return 0;
}
