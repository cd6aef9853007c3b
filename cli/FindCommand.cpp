#include "cli/FindCommand.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>

#include "cli/Formats.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/Progress.h"
#include "cli/Terminal.h"
#include "fileclasses/SearchWalk.h"
#include "fsutil/ts.h"
#include "platform/HostPaths.h"

#ifndef TARNWICK_VERSION
#error "TARNWICK_VERSION must be defined by the build"
#endif

namespace cli {

namespace {

constexpr std::string_view kProgram = "tarnwick-find";

constexpr int kOut = 1;  // standard output and error
constexpr int kErr = 2;

void Say(const std::string& text) { WriteAll(kErr, std::string(kProgram) + ": " + text + "\n"); }

// FOLDER as the search takes it: a Linux path ("/x", "~/x") as its Windows text.
std::string SearchFolder(const Options& options) { return platform::FromUserFolder(options.folder).value_or(""); }

// Why FOLDER cannot be searched, or nothing when it can. An empty FOLDER
// means the root of the current drive, as "\" does.
std::optional<std::string> FolderProblem(const Options& options) {
    const std::string& folder = options.folder;
    if (!platform::FromUserFolder(folder)) return "no drive holds " + folder + " (see TARNWICK_DRIVES)";
    const std::string windows = SearchFolder(options);
    const std::int32_t attributes = ts::GetAttributes(windows.empty() ? "\\" : windows);
    if (attributes == -1) return "no such folder: " + folder;
    if ((attributes & static_cast<std::int32_t>(api::FILE_ATTRIBUTE_DIRECTORY)) == 0)
        return "not a folder: " + folder;
    return std::nullopt;
}

// A name as the host has it; only names holding the layer's stand-in for
// "\" differ, so the others are not copied.
std::string_view HostName(std::string_view name, std::string& scratch) {
    if (name.find('\xEF') == std::string_view::npos) return name;
    scratch = platform::ToHostName(name);
    return scratch;
}

void AppendHeader(std::string& out, const Options& options) {
    if (options.null) return;
    if (options.format == Format::Csv) AppendCsvHeader(out);
    if (options.format == Format::Tsv && options.header) AppendTsvHeader(out);
}

// Writes each file as it is found; remembers whether a folder failed.
class Listing : public search::SearchEvents {
public:
    explicit Listing(const Options& options)
        : options_(options), out_(kOut, IsTerminal(kOut)) {
        // The rows themselves show progress on a terminal.
        if (IsTerminal(kErr) && !IsTerminal(kOut))
            progress_.emplace(status_, [](std::string_view text) { WriteAll(kErr, text); },
                              TerminalColumns(kErr));
        AppendHeader(out_.Buffer(), options_);
    }

    bool Found(const search::FoundFile& file) override {
        if (file.folder != folderText_) {
            folderText_.assign(file.folder);
            status_.lastFolder = Shown(file.folder);
        }
        ++status_.found;
        AppendRow(file);
        if (progress_) progress_->Refresh();
        return out_.Written();
    }

    void CannotRead(std::string_view folder, const std::string& problem) override {
        const bool root = folder.size() == rootLength_;
        anyFailed_ = true;
        if (options_.quiet && !root) return;
        std::string shown = root ? options_.folder : Shown(folder);
        if (shown.size() > 1 && shown.back() == '/') shown.pop_back();
        Tell("cannot read " + TerminalSafe(shown, std::string::npos) + ": " + problem);
    }

    void Entering(std::string_view folder) override {
        if (rootLength_ == std::string::npos) {
            rootLength_ = folder.size();
            rootText_.assign(folder);
            rootShown_ = platform::DisplayPath(folder);
        }
        if (progress_) progress_->Refresh();
        out_.Tick();  // a failure shows at the next row
    }

    // The errno of the first failed write, 0 when all went out.
    int Finish() {
        if (progress_) progress_->Finish();
        out_.Flush();
        return out_.Error();
    }

    std::int32_t Count() const { return status_.found; }
    bool AnyFailed() const { return anyFailed_; }

private:
    void AppendRow(const search::FoundFile& file) {
        std::string& out = out_.Buffer();
        const std::string_view name = HostName(file.name, nameScratch_);
        if (options_.null) {
            out += status_.lastFolder;
            return AppendNull(out, name);
        }
        Row row{name, status_.lastFolder};
        if (const auto facts = file.Facts()) {
            row.size = facts->size;
            row.modified = ts::FileTimeToDate(facts->written);
            row.created = ts::FileTimeToDate(facts->created);
        } else {
            row.known = false;
        }
        switch (options_.format) {
            case Format::Tsv: return AppendTsv(out, row);
            case Format::Csv: return AppendCsv(out, row);
            case Format::Json: return AppendJson(out, row);
        }
    }

    // A folder as the user reads it ("Z:\music\" gives "/music/"), so that
    // other programs can open what is listed. Below the folder searched,
    // every name came from a listing as it is on disk: only the folder
    // typed needs looking up, and that once.
    std::string Shown(std::string_view folder) const {
        if (rootLength_ == std::string::npos || folder.substr(0, rootLength_) != rootText_)
            return platform::DisplayPath(folder);
        return rootShown_ + platform::ToHostName(folder.substr(rootLength_));
    }

    // Messages never mix with the progress line: it is erased first and
    // drawn again at its next turn.
    void Tell(const std::string& text) {
        if (progress_) progress_->Finish();
        cli::Say(text);
    }

    const Options& options_;
    Output out_;
    SearchStatus status_;
    std::optional<ProgressLine> progress_;
    std::string folderText_;
    std::string nameScratch_;
    std::size_t rootLength_ = std::string::npos;
    std::string rootText_;   // the folder searched, and as the user reads it
    std::string rootShown_;
    bool anyFailed_ = false;
};

std::string Summary(std::int32_t count, std::chrono::steady_clock::duration elapsed) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", std::chrono::duration<double>(elapsed).count());
    return "Found " + std::to_string(count) + " files in " + seconds + " second(s).\n";
}

}  // namespace

int RunFind(const std::vector<std::string>& args) {
    UseBinaryOutput();
    const auto start = std::chrono::steady_clock::now();
    const ParsedArguments parsed = ParseArguments(args);
    const Options& options = parsed.options;
    if (!parsed.error.empty()) {
        Say(parsed.error + " (see '" + std::string(kProgram) + " --help')");
        return kExitUsage;
    }
    if (options.help) return WriteAll(kOut, HelpText()) ? kExitOk : kExitFailure;
    if (options.version)
        return WriteAll(kOut, std::string(kProgram) + " " TARNWICK_VERSION "\n") ? kExitOk : kExitFailure;
    if (auto problem = FolderProblem(options)) {
        Say(*problem);
        return kExitFailure;
    }

    Listing listing(options);
    search::SearchOptions searchOptions;
    searchOptions.recursive = options.recursive;
    searchOptions.followLinks = options.followLinks;
    searchOptions.factsAhead = !options.null;
    const search::SearchEnd end =
        search::SearchTree(ts::EnsureEndsWith(SearchFolder(options), "\\") + options.pattern, searchOptions, listing);
    if (const int error = listing.Finish(); error != 0) {
        Say(std::string("cannot write the listing: ") + std::strerror(error));
        return kExitFailure;
    }
    if (end == search::SearchEnd::RootUnreadable) return kExitFailure;
    WriteAll(kErr, Summary(listing.Count(), std::chrono::steady_clock::now() - start));
    return listing.AnyFailed() ? kExitFailure : kExitOk;
}

}  // namespace cli
