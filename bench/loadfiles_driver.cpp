// loadfiles_driver [--parts] DIR PATTERN: searches the host folder DIR and
// its subfolders for PATTERN with colFiles and prints how many files it
// found. For timing against other tools from outside (compare_find.sh).
//
// --parts: where depth costs in the window's search, part by part: the
// LoadFiles, then for every file the grid row's values as the Search command
// reads them (the shown path, the size, the two dates), each in processor
// time (user and system, so that a loaded machine's waiting is left out), in
// total and per row. Run it on chains of several depths (gen_shapes.py).
#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "fileclasses/colFiles.h"
#include "platform/HostPaths.h"

namespace {

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

template <typename Part>
void Time(const char* name, std::int32_t rows, Part part) {
    const double start = ProcessorSeconds();
    part();
    const double seconds = ProcessorSeconds() - start;
    std::printf("%-14s %8.3f s  %9.1f us/row\n", name, seconds, rows > 0 ? seconds * 1e6 / rows : 0.0);
}

void TimeTheRows(const colFiles& files) {
    const std::int32_t rows = files.Count();
    std::size_t sink = 0;  // keeps the values from being optimised away
    const auto each = [&](auto value) {
        return [&, value] {
            for (const auto& file : files) sink += static_cast<std::size_t>(value(*file));
        };
    };
    Time("shown path", rows, each([](const clsFile& f) { return platform::DisplayPath(f.sFilename()).size(); }));
    Time("size", rows, each([](const clsFile& f) { return f.lSize(); }));
    Time("last modified", rows, each([](const clsFile& f) { return f.dLastModified() > 0; }));
    Time("created", rows, each([](const clsFile& f) { return f.dCreated() > 0; }));
    std::printf("(%zu)\n", sink % 2);
}

}  // namespace

int main(int argc, char** argv) {
    const bool parts = argc > 1 && std::string(argv[1]) == "--parts";
    if (parts) {
        --argc;
        ++argv;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s [--parts] DIR PATTERN\n", argv[0]);
        return 2;
    }
    // A drive of its own, so that DIR is reached whatever the current folder.
    platform::MapDrive('B', argv[1]);
    colFiles files;
    const std::string spec = std::string("B:\\") + argv[2];
    if (!parts) {
        std::printf("%d\n", files.LoadFiles(spec, true));
        return 0;
    }
    Time("LoadFiles", 0, [&] { files.LoadFiles(spec, true); });
    TimeTheRows(files);
    std::printf("%d\n", files.Count());
    return 0;
}
