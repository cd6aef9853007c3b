#include "cli/FindCommand.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>

#include "cli/Console.h"
#include "cli/Formats.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/Patterns.h"
#include "cli/Progress.h"
#include "cli/Start.h"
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

// Written as it stands, since no memory may be left to build a message.
constexpr std::string_view kOutOfMemory = "tarnwick-find: out of memory\n";

// A name as the host has it; only names holding one of the layer's
// stand-ins differ, so the others are not copied. A listed name always maps
// back.
std::string_view HostName(std::string_view name, std::string& scratch) {
    if (name.find('\xEF') == std::string_view::npos) return name;
    scratch = platform::ToHostName(name).value_or(std::string(name));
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
    Listing(const Options& options, std::string rootTyped)
        : options_(options),
          out_(kOut, IsTerminal(kOut)),
          rootTyped_(std::move(rootTyped)),
          withFacts_(!options.null || options.filters.Any()),
          safe_(IsTerminal(kOut)) {
        // The rows themselves show progress on a terminal.
        if (IsTerminal(kErr) && !IsTerminal(kOut))
            progress_.emplace(status_, [](std::string_view text) { WriteAll(kErr, text); },
                              TerminalColumns(kErr), ProgressLine::Clock::now, SystemConsole().UseEscapes(kErr));
        AppendHeader(out_.Buffer(), options_);
    }

    // The console's mode as it was before the progress line.
    ~Listing() override { SystemConsole().RestoreModes(); }
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;

    // Whether the rows need each file's facts; the search then asks them ahead.
    bool WithFacts() const { return withFacts_; }

    bool Found(const search::FoundFile& file) override {
        std::optional<platform::FileFacts> facts;
        if (withFacts_) facts = file.Facts();
        if (!options_.filters.Keep(facts)) return true;
        if (file.folder != folderText_) {
            folderText_.assign(file.folder);
            status_.lastFolder = Shown(file.folder);
            rowFolder_ = safe_ ? TerminalSafe(status_.lastFolder, std::string::npos) : status_.lastFolder;
        }
        ++status_.found;
        AppendRow(file, facts);
        if (progress_) progress_->Refresh();
        return out_.Written();
    }

    void CannotRead(std::string_view folder, const std::string& problem) override {
        const bool root = folder.size() == rootLength_;
        anyFailed_ = true;
        if (options_.quiet && !root) return;
        std::string shown = root ? rootTyped_ : Shown(folder);
        if (shown.size() > 1 && shown.back() == '/') shown.pop_back();
        Tell("cannot read " + (root ? ArgumentText(shown) : TerminalSafe(shown, std::string::npos)) + ": " + problem);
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
    void AppendRow(const search::FoundFile& file, const std::optional<platform::FileFacts>& facts) {
        std::string& out = out_.Buffer();
        std::string_view name = HostName(file.name, nameScratch_);
        // On a terminal a name must not act on it (an escape sequence in a name).
        if (safe_) name = nameScratch_ = TerminalSafe(name, std::string::npos);
        if (options_.null) {
            out += rowFolder_;
            return AppendNull(out, name);
        }
        Row row{name, rowFolder_};
        if (facts) {
            row.size = facts->size;
            row.modified = ts::FileTimeToDate(facts->written);
            row.created = ts::FileTimeToDate(facts->created);
            row.createdGiven = facts->createdGiven;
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
        const std::string_view below = folder.substr(rootLength_);
        return rootShown_ + platform::ToHostName(below).value_or(std::string(below));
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
    std::string rowFolder_;  // the last folder as rows show it
    std::string nameScratch_;
    std::size_t rootLength_ = std::string::npos;
    std::string rootText_;   // the folder searched, and as the user reads it
    std::string rootShown_;
    std::string rootTyped_;  // as the user typed it, for messages
    bool withFacts_;
    bool safe_;  // the rows go to a terminal
    bool anyFailed_ = false;
};

std::string Summary(std::int32_t count, std::chrono::steady_clock::duration elapsed) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", std::chrono::duration<double>(elapsed).count());
    return "Found " + std::to_string(count) + (count == 1 ? " file in " : " files in ") + seconds + " second(s).\n";
}

// Writes the help or the version; says why when it could not.
int Show(const std::string& text, const char* what) {
    errno = 0;
    if (WriteAll(kOut, text)) return kExitOk;
    Say(std::string("cannot write the ") + what + ": " + std::strerror(errno != 0 ? errno : EIO));
    return kExitFailure;
}

search::SearchOptions SearchOptionsOf(const Options& options, const Listing& listing) {
    search::SearchOptions searchOptions;
    searchOptions.recursive = options.recursive;
    searchOptions.followLinks = options.followLinks;
    searchOptions.factsAhead = listing.WithFacts();
    for (std::size_t i = 1; i < options.patterns.size(); ++i)
        searchOptions.morePatterns.push_back(SplitPattern(options.patterns[i]).name);
    searchOptions.skipFolders = options.excludes;
    return searchOptions;
}

// Windows programs show their help for "/?" (no Windows name holds a "?");
// on Linux it names a folder.
bool AsksForWindowsHelp([[maybe_unused]] const std::vector<std::string>& args) {
#ifdef _WIN32
    return std::find(args.begin(), args.end(), "/?") != args.end();
#else
    return false;
#endif
}

}  // namespace

int RunFind(const std::vector<std::string>& args) try {
    UseBinaryOutput();
    const auto start = std::chrono::steady_clock::now();
    if (AsksForWindowsHelp(args)) return Show(HelpText(), "help");
    const ParsedArguments parsed = ParseArguments(args);
    const Options& options = parsed.options;
    if (!parsed.error.empty()) {
        Say(parsed.error + " (see '" + std::string(kProgram) + " --help')");
        return kExitUsage;
    }
    if (options.help) return Show(HelpText(), "help");
    if (options.version) return Show(std::string(kProgram) + " " TARNWICK_VERSION "\n", "version");
    if (const std::string notice = CodePageNotice(ActiveCodePage()); !notice.empty()) Say(notice);
    const PatternPath first = SplitPattern(options.patterns.front());
    Start from;
    if (auto problem = OpenStart(options, first, from)) {
        Say(*problem);
        return kExitFailure;
    }

    Listing listing(options, from.shown);
    search::SearchEnd end{};
    try {
        end = search::SearchFrom(std::move(from.opened.folder), from.opened.text, first.name,
                                 SearchOptionsOf(options, listing), listing);
    } catch (const std::bad_alloc&) {
        // An error like any other: the rows found so far go out first.
        listing.Finish();
        WriteAll(kErr, kOutOfMemory);
        return kExitFailure;
    }
    if (const int error = listing.Finish(); error != 0) {
        Say(std::string("cannot write the listing: ") + std::strerror(error));
        return kExitFailure;
    }
    if (end == search::SearchEnd::RootUnreadable) return kExitFailure;
    WriteAll(kErr, Summary(listing.Count(), std::chrono::steady_clock::now() - start));
    return listing.AnyFailed() ? kExitFailure : kExitOk;
} catch (const std::bad_alloc&) {
    // Before any row: reading the arguments, starting the listing.
    WriteAll(kErr, kOutOfMemory);
    return kExitFailure;
}

}  // namespace cli
