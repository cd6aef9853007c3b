// tarnwick-find run as a program on a temporary tree: the fixture the
// portable and the Linux-only tests share.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Formats.h"
#include "fileclasses/colFiles.h"
#include "fsutil/ts.h"
#include "platform/HostPaths.h"
#include "tests/cli/RunProgram.h"
#include "tests/support/TempTree.h"

namespace findtool {

using testsupport::ProgramResult;
using testsupport::RunOptions;

inline std::vector<std::string> Lines(const std::string& text, char end = '\n') {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line, end);) lines.push_back(line);
    return lines;
}

inline std::string Column(const std::string& line, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = line.find('\t', start) + 1;
    return line.substr(start, line.find('\t', start) - start);
}

// 2001-09-09T01:46:40Z as the last-write time of a file.
inline void SetWrittenAtOneBillion(const std::filesystem::path& path) {
    const std::chrono::sys_seconds instant{std::chrono::seconds{1000000000}};
    std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(instant));
}

class FindTool : public ::testing::Test {
protected:
    FindTool() {
        for (const auto& name : {"S1/T/d.mp3", "S1/c.mp3", "S2/e.mp3", "a.mp3", "b.txt", "x.MP3", "Album.mp3/"})
            tree.Add(name);
        tree.Add("S2/sized.mp3", "twelve bytes");
        SetWrittenAtOneBillion(tree.path("S2/sized.mp3"));
    }

    std::string Root() const { return tree.root().string(); }
    // The host path of an entry ("S1/T" is "<root>/S1/T", "<root>\S1\T" on Windows).
    std::string Host(std::string relative) const {
        for (char& c : relative)
            if (c == '/') c = platform::kHostSeparator;
        return Root() + platform::kHostSeparator + relative;
    }

    static ProgramResult Find(const std::vector<std::string>& args, const RunOptions& options = {}) {
        return testsupport::RunProgram(TARNWICK_FIND, args, options);
    }

    // What the window's collection finds, as tarnwick-find prints it.
    static std::string CollectionTsv(const std::string& folder, const std::string& pattern, bool recursive) {
        colFiles files;
        files.LoadFiles(ts::EnsureEndsWith(platform::FromUserFolder(folder).value_or(""), "\\") + pattern, recursive);
        std::string out;
        for (const auto& file : files) {
            const std::string host = platform::DisplayPath(file->sFilename());
            const std::size_t cut = platform::DisplayNameStart(host);
            const std::string_view view(host);
            cli::AppendTsv(out, {view.substr(cut), view.substr(0, cut), file->lSize(), file->dLastModified(),
                                 file->dCreated()});
        }
        return out;
    }

    testsupport::TempTree tree;
};

}  // namespace findtool
