#include "cli/Options.h"

#include <optional>

#include "cli/Patterns.h"
#include "cli/SafeText.h"
#include "platform/HostPaths.h"

namespace cli {

namespace {

struct NamedFormat {
    const char* name;
    Format format;
};
constexpr NamedFormat kFormats[] = {{"tsv", Format::Tsv}, {"csv", Format::Csv}, {"json", Format::Json}};

std::optional<Format> FormatNamed(const std::string& name) {
    for (const auto& known : kFormats)
        if (name == known.name) return known.format;
    return std::nullopt;
}

// Walks the arguments once; the first problem found is the one reported.
class Parser {
public:
    Parser(const std::vector<std::string>& args, std::chrono::system_clock::time_point now) : args_(args), now_(now) {}

    ParsedArguments Run() {
        for (next_ = 0; next_ < args_.size() && result_.error.empty();) {
            const std::string& arg = args_[next_++];
            if (onlyPositionals_ || arg == "-" || arg.empty() || arg[0] != '-')
                Positional(arg);
            else if (arg == "--")
                onlyPositionals_ = true;
            else if (arg.rfind("--", 0) == 0)
                LongOption(arg);
            else
                ShortOptions(arg);
        }
        if (result_.error.empty()) CheckCombination();
        return result_;
    }

private:
    void Fail(const std::string& text) {
        if (result_.error.empty()) result_.error = text;
    }

    void Positional(const std::string& arg) {
        std::vector<std::string>& patterns = result_.options.patterns;
        if (positionals_ == 0)
            result_.options.folder = arg;
        else if (positionals_ == 1)
            patterns = {arg};
        else
            patterns.push_back(arg);
        ++positionals_;
    }

    void LongOption(const std::string& arg) {
        const auto equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        Options& options = result_.options;
        if (TakesValue(name)) {
            const auto value = equals != std::string::npos ? std::optional(arg.substr(equals + 1)) : TakeValue(name);
            if (value) SetValue(name, *value);
            return;
        }
        if (equals != std::string::npos) return Fail("option " + Quoted(name) + " takes no value");
        if (name == "--recursive")
            options.recursive = true;
        else if (name == "--header")
            options.header = true;
        else if (name == "--null")
            options.null = true;
        else if (name == "--follow")
            options.followLinks = true;
        else if (name == "--quiet")
            options.quiet = true;
        else if (name == "--help")
            options.help = true;
        else if (name == "--version")
            options.version = true;
        else
            Fail("unknown option " + Quoted(name));
    }

    static bool TakesValue(const std::string& name) {
        for (const char* known : {"--format", "--exclude", "--size", "--newer", "--older", "--created-newer",
                                  "--created-older"})
            if (name == known) return true;
        return false;
    }

    void SetValue(const std::string& name, const std::string& value) {
        if (name == "--format") return SetFormat(value);
        if (name == "--exclude") return AddExclude(value);
        if (name == "--size") return AddSize(value);
        const bool created = name.rfind("--created-", 0) == 0;
        const bool newer = name.size() >= 5 && name.compare(name.size() - 5, 5, "newer") == 0;
        AddDate(name, value, created ? DateFilter::Column::Created : DateFilter::Column::Modified, newer);
    }

    void AddExclude(const std::string& value) {
        if (value.empty()) return Fail("--exclude '': give a folder name, such as node_modules or '.*'");
        // Matched against names as the host stores them: a "\" is part of a
        // Linux name, a separator on Windows.
        const char* separators = platform::kHostSeparator == '/' ? "/" : "\\/";
        if (value.find_first_of(separators) != std::string::npos)
            return Fail("--exclude " + Quoted(value) + ": give a folder name, not a path");
        result_.options.excludes.push_back(value);
    }

    void AddSize(const std::string& value) {
        if (const auto filter = ParseSize(value)) return result_.options.filters.sizes.push_back(*filter);
        Fail("--size " + Quoted(value) + ": give [+-]N[k|M|G], such as +100M (more than 100 MiB) or -1k");
    }

    void AddDate(const std::string& name, const std::string& value, DateFilter::Column column, bool newer) {
        if (const auto instant = ParseWhen(value, now_))
            return result_.options.filters.dates.push_back({column, newer, *instant});
        Fail(name + " " + Quoted(value) +
             ": give a date (2024-06-01, 2024-06-01T12:00Z) or a time back from now (7d, 12h)");
    }

    void ShortOptions(const std::string& arg) {
        for (std::size_t i = 1; i < arg.size(); ++i) {
            switch (arg[i]) {
                case 'r': result_.options.recursive = true; break;
                case '0': result_.options.null = true; break;
                case 'L': result_.options.followLinks = true; break;
                case 'q': result_.options.quiet = true; break;
                case 'h': result_.options.help = true; break;
                default: return Fail("unknown option " + Quoted("-" + std::string(1, arg[i])));
            }
        }
    }

    std::optional<std::string> TakeValue(const std::string& name) {
        if (next_ < args_.size()) return args_[next_++];
        Fail("option " + Quoted(name) + " needs a value");
        return std::nullopt;
    }

    void SetFormat(const std::string& value) {
        formatGiven_ = true;
        if (auto format = FormatNamed(value))
            result_.options.format = *format;
        else
            Fail("unknown format " + Quoted(value) + " (tsv, csv or json)");
    }

    void CheckCombination() {
        const Options& options = result_.options;
        if (options.help || options.version) return;
        if (positionals_ == 0) return Fail("missing FOLDER");
        // An empty FOLDER, as an unset shell variable gives, must not mean the whole drive.
        if (options.folder.empty()) return Fail("FOLDER is empty (''); give '.' for the current folder");
        CheckPatterns();
        if (options.null && formatGiven_) return Fail("--null prints names only; it takes no --format");
        if (options.header && (options.null || options.format == Format::Json))
            return Fail("--header goes with tsv (csv always has one)");
    }

    // Each pattern stays inside FOLDER, and all look in the same subfolder.
    void CheckPatterns() {
        const std::vector<std::string>& patterns = result_.options.patterns;
        for (const auto& pattern : patterns)
            if (const auto problem = PatternProblem(pattern)) return Fail(*problem);
        const std::string folder = SplitPattern(patterns.front()).FolderText();
        for (const auto& pattern : patterns)
            if (SplitPattern(pattern).FolderText() != folder)
                return Fail("PATTERNs " + Quoted(patterns.front()) + " and " + Quoted(pattern) +
                            " look in different subfolders; give them one each in a search of its own");
    }

    const std::vector<std::string>& args_;
    std::chrono::system_clock::time_point now_;
    std::size_t next_ = 0;
    std::size_t positionals_ = 0;
    bool onlyPositionals_ = false;
    bool formatGiven_ = false;
    ParsedArguments result_;
};

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& args, std::chrono::system_clock::time_point now) {
    return Parser(args, now).Run();
}

std::vector<std::string> FormatNames() {
    std::vector<std::string> names;
    for (const auto& known : kFormats) names.emplace_back(known.name);
    return names;
}

}  // namespace cli
