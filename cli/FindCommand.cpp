#include "cli/FindCommand.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>

#include "cli/Formats.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/Progress.h"
#include "fileclasses/colFiles.h"
#include "fsutil/ts.h"
#include "platform/HostPaths.h"

#ifndef TARNWICK_VERSION
#error "TARNWICK_VERSION must be defined by the build"
#endif

namespace cli {

namespace {

constexpr std::string_view kProgram = "tarnwick-find";

void Say(const std::string& text) { WriteAll(STDERR_FILENO, std::string(kProgram) + ": " + text + "\n"); }

int TerminalColumns(int fd) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 80;
}

// FOLDER as the search takes it: a Linux path ("/x", "~/x") as its Windows text.
std::string SearchFolder(const Options& options) { return platform::FromUserFolder(options.folder); }

// Why FOLDER cannot be searched, or nothing when it can. An empty FOLDER
// means the root of the current drive, as "\" does.
std::optional<std::string> FolderProblem(const Options& options) {
    const std::string& folder = options.folder;
    const std::string windows = SearchFolder(options);
    const std::int32_t attributes = ts::GetAttributes(windows.empty() ? "\\" : windows);
    if (attributes == -1) return "no such folder: " + folder;
    if ((attributes & static_cast<std::int32_t>(api::FILE_ATTRIBUTE_DIRECTORY)) == 0)
        return "not a folder: " + folder;
    return std::nullopt;
}

void AppendRow(std::string& out, const Options& options, const clsFile& file) {
    // As the host knows it, so that other programs can open it.
    const std::string full = platform::DisplayPath(file.sFilename());
    if (options.null) return AppendNull(out, full);
    const std::size_t cut = platform::DisplayNameStart(full);
    const std::string_view view(full);
    const Row row{view.substr(cut), view.substr(0, cut), file.lSize(), file.dLastModified(), file.dCreated()};
    switch (options.format) {
        case Format::Tsv: return AppendTsv(out, row);
        case Format::Csv: return AppendCsv(out, row);
        case Format::Json: return AppendJson(out, row);
    }
}

void AppendHeader(std::string& out, const Options& options) {
    if (options.null) return;
    if (options.format == Format::Csv) AppendCsvHeader(out);
    if (options.format == Format::Tsv && options.header) AppendTsvHeader(out);
}

// Searches with the window's collection, the progress line on a terminal.
void Search(colFiles& files, const Options& options) {
    const std::string spec = ts::EnsureEndsWith(SearchFolder(options), "\\") + options.pattern;
    if (!isatty(STDERR_FILENO)) {
        files.LoadFiles(spec, options.recursive, nullptr);
        return;
    }
    ProgressLine progress(
        files, [](std::string_view text) { WriteAll(STDERR_FILENO, text); }, TerminalColumns(STDERR_FILENO));
    files.LoadFiles(spec, options.recursive, &progress);
    progress.Finish();
}

// The errno of a failed write, 0 when all went out.
int List(const colFiles& files, const Options& options) {
    Output out(STDOUT_FILENO);
    AppendHeader(out.Buffer(), options);
    for (const auto& file : files) {
        AppendRow(out.Buffer(), options, *file);
        out.Written();
    }
    out.Flush();
    return out.Error();
}

std::string Summary(std::int32_t count, std::chrono::steady_clock::duration elapsed) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", std::chrono::duration<double>(elapsed).count());
    return "Found " + std::to_string(count) + " files in " + seconds + " second(s).\n";
}

}  // namespace

int RunFind(const std::vector<std::string>& args) {
    const auto start = std::chrono::steady_clock::now();
    const ParsedArguments parsed = ParseArguments(args);
    const Options& options = parsed.options;
    if (!parsed.error.empty()) {
        Say(parsed.error + " (see '" + std::string(kProgram) + " --help')");
        return kExitUsage;
    }
    if (options.help) return WriteAll(STDOUT_FILENO, HelpText()) ? kExitOk : kExitFailure;
    if (options.version)
        return WriteAll(STDOUT_FILENO, std::string(kProgram) + " " TARNWICK_VERSION "\n") ? kExitOk : kExitFailure;
    if (auto problem = FolderProblem(options)) {
        Say(*problem);
        return kExitFailure;
    }

    colFiles files;
    Search(files, options);
    if (const int error = List(files, options); error != 0) {
        Say(std::string("cannot write the listing: ") + std::strerror(error));
        return kExitFailure;
    }
    WriteAll(STDERR_FILENO, Summary(files.Count(), std::chrono::steady_clock::now() - start));
    return kExitOk;
}

}  // namespace cli
