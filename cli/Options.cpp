#include "cli/Options.h"

#include <optional>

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
    explicit Parser(const std::vector<std::string>& args) : args_(args) {}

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
        if (positionals_ == 0)
            result_.options.folder = arg;
        else if (positionals_ == 1)
            result_.options.pattern = arg;
        else
            Fail("unexpected argument '" + arg + "'");
        ++positionals_;
    }

    void LongOption(const std::string& arg) {
        const auto equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        Options& options = result_.options;
        if (name == "--format") {
            SetFormat(equals != std::string::npos ? std::optional(arg.substr(equals + 1)) : TakeValue(name));
            return;
        }
        if (equals != std::string::npos) return Fail("option '" + name + "' takes no value");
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
            Fail("unknown option '" + name + "'");
    }

    void ShortOptions(const std::string& arg) {
        for (std::size_t i = 1; i < arg.size(); ++i) {
            switch (arg[i]) {
                case 'r': result_.options.recursive = true; break;
                case '0': result_.options.null = true; break;
                case 'L': result_.options.followLinks = true; break;
                case 'q': result_.options.quiet = true; break;
                case 'h': result_.options.help = true; break;
                default: return Fail("unknown option '-" + std::string(1, arg[i]) + "'");
            }
        }
    }

    std::optional<std::string> TakeValue(const std::string& name) {
        if (next_ < args_.size()) return args_[next_++];
        Fail("option '" + name + "' needs a value");
        return std::nullopt;
    }

    void SetFormat(const std::optional<std::string>& value) {
        if (!value) return;
        formatGiven_ = true;
        if (auto format = FormatNamed(*value))
            result_.options.format = *format;
        else
            Fail("unknown format '" + *value + "' (tsv, csv or json)");
    }

    void CheckCombination() {
        const Options& options = result_.options;
        if (options.help || options.version) return;
        if (positionals_ == 0) return Fail("missing FOLDER");
        if (options.null && formatGiven_) return Fail("--null prints names only; it takes no --format");
        if (options.header && (options.null || options.format == Format::Json))
            return Fail("--header goes with tsv (csv always has one)");
    }

    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
    std::size_t positionals_ = 0;
    bool onlyPositionals_ = false;
    bool formatGiven_ = false;
    ParsedArguments result_;
};

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& args) { return Parser(args).Run(); }

std::vector<std::string> FormatNames() {
    std::vector<std::string> names;
    for (const auto& known : kFormats) names.emplace_back(known.name);
    return names;
}

std::string HelpText() {
    return R"(Usage: tarnwick-find [OPTIONS] FOLDER [PATTERN]

Lists the files in FOLDER whose names match PATTERN (default *), one row per
file: name, folder, size in bytes, last modified, created. Dates are ISO 8601
in UTC. Subfolders come before a folder's own files. Rows are written as
they are found. Where nothing can be learnt about a file (it vanished, or it
is a link to nothing), its size and dates are empty (null in JSON).

Linked folders (symbolic links to folders) are not entered and not listed,
so a search never leaves FOLDER. -L enters them with the window's rules: a
link that leads inside FOLDER is not entered (the search lists that folder
under its real path anyway, so each file is listed once), a folder outside is
entered once however many links lead to it, and no link on the kernel's own
views (/proc, /sys) is entered. Links to files are listed like the files
they lead to.

FOLDER is a path such as /home/me/Music, Music (relative to the current
folder) or Z:\home\me (Z: is /). PATTERN uses * (any run of characters) and
? (one character) and ignores letter case: '*.mp3' also finds SONG.MP3.
Quote it, so that the shell leaves it alone.

Options:
  -r, --recursive       search the subfolders too
  -L, --follow          enter linked folders too (see above)
      --format FORMAT   tsv (default): tab-separated, names exactly as stored;
                        csv: RFC 4180 quoting, UTF-8, CRLF, a header line;
                        json: JSON Lines, one object per file, with "size" a
                          number; a name that is not valid UTF-8 shows U+FFFD
                          in "name"/"folder" and its exact bytes in base64 in
                          "name_base64"/"folder_base64"
      --header          start TSV output with a header line
  -q, --quiet           say nothing about subfolders that cannot be read
                          (the exit status still tells)
  -0, --null            print only the full names, each ended by NUL
                          (for xargs -0); names exactly as stored
  -h, --help            show this help and exit
      --version         show the version and exit

A folder that cannot be read (no permission, vanished, I/O error) is
reported on standard error as "tarnwick-find: cannot read FOLDER: REASON"
and the search goes on. A summary goes to standard error at the end:
"Found N files in S second(s)." When standard error is a terminal but the
listing goes elsewhere and the search takes more than half a second, a
progress line shows the files found so far and where the last one was
found; it is erased at the end.

Exit status: 0 when every folder was searched (also when nothing was found);
1 when FOLDER does not exist, is not a folder or cannot be read, when any
subfolder could not be read, or when the output could not be written (the
search stops at the first failed write); 2 for a usage error.

Examples:
  # every mp3 below ~/Music, as a spreadsheet
  tarnwick-find -r --format csv ~/Music '*.mp3' > music.csv

  # remove the *.tmp files below /tmp/build, whatever their names hold
  tarnwick-find -r -0 /tmp/build '*.tmp' | xargs -0 rm --
)";
}

}  // namespace cli
