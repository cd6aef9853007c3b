#include "platform/posix/ListFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/mAPIConstants.h"
#include "platform/FolderListing.h"
#include "platform/HostPaths.h"
#include "platform/posix/Attributes.h"
#include "platform/posix/CaseMatch.h"
#include "platform/posix/DirectoryReader.h"
#include "platform/posix/LongPath.h"

namespace platform::posix {

namespace {

// Every name the kernel lists fits the find record whole, "\" stand-ins
// (three bytes each) and escaped ones (six for three) included, so no entry is ever left out for its length.
static_assert(sizeof(api::WIN32_FIND_DATAA::cFileName) > 3 * NAME_MAX);
// Room for a few thousand entries: most folders are read in one call, and
// a huge one costs a call per few thousand names, not a megabyte that stays
// resident once it was filled.
constexpr std::size_t kReadBuffer = std::size_t{256} << 10;

// Attributes of an entry whose type the folder did not record, or of a
// link: the only entries that cost a stat.
EntryFacts StatFacts(int folder, const char* name, bool knownLink) {
    struct stat info {};
    bool isLink = knownLink;
    if (!knownLink) {
        if (fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return {};
        isLink = S_ISLNK(info.st_mode);
        if (!isLink) return FactsFromStat(info, false);
    }
    if (fstatat(folder, name, &info, 0) != 0) {
        // A link to nothing: listed, as the system lists it, as a link.
        EntryFacts dangling;
        dangling.reparsePoint = true;
        return dangling;
    }
    return FactsFromStat(info, isLink);
}

EntryFacts FactsOf(int folder, const DirectoryEntry& entry) {
    EntryFacts facts;
    switch (entry.type) {
        case DT_DIR:
            facts.folder = true;
            return facts;
        case DT_LNK:
        case DT_UNKNOWN:
            // The name view ends at the NUL the kernel wrote.
            return StatFacts(folder, entry.name.data(), entry.type == DT_LNK);
        default:
            return facts;
    }
}

// Entries that may lead to a folder: only those cost facts when not matched.
bool MayBeFolder(unsigned char type) { return type == DT_DIR || type == DT_LNK || type == DT_UNKNOWN; }

char* ReadBuffer() {
    thread_local std::unique_ptr<char[]> buffer(new char[kReadBuffer]);
    return buffer.get();
}

bool AnyMatches(std::span<const WildcardPattern> patterns, std::string_view name) {
    return std::any_of(patterns.begin(), patterns.end(), [name](const WildcardPattern& p) { return p.Matches(name); });
}

bool IsFolder(api::DWORD attributes) { return (attributes & api::FILE_ATTRIBUTE_DIRECTORY) != 0; }

bool ReadEntries(int folder, const ListPatterns& patterns, bool withFolders, FolderListing& out) {
    DirectoryReader reader(folder, ReadBuffer(), kReadBuffer);
    DirectoryEntry entry{};
    std::string mapped;
    while (reader.Next(entry)) {
        if (IsDotEntry(entry.name)) continue;
        std::string_view name = entry.name;
        // Only a name holding "\" or the lead byte of the stand-ins is shown otherwise.
        if (name.find('\\') != std::string_view::npos || name.find('\xEF') != std::string_view::npos) {
            mapped = ToSystemName(name);
            name = mapped;
        }
        const bool matches = AnyMatches(patterns.names, name);
        if (!matches && !(withFolders && MayBeFolder(entry.type))) continue;
        const api::DWORD attributes = Attributes(name, FactsOf(folder, entry));
        // A skipped folder is never listed, so nothing below it is read. Its
        // name is matched as stored, a "\" as itself.
        if (IsFolder(attributes) && AnyMatches(patterns.skipFolders, entry.name)) continue;
        if (matches || IsFolder(attributes)) out.Append(name, attributes, matches, ReparseTag(attributes));
    }
    return !reader.failed();
}

// The entry a pattern without wildcards chooses: the first of the closest
// matches (the name as typed, then its own letter case).
std::optional<std::size_t> ChosenEntry(const WildcardPattern& pattern, const FolderListing& listing) {
    std::optional<std::size_t> chosen;
    int best = -1;
    for (std::size_t i = 0; i < listing.Size(); ++i) {
        if (!pattern.Matches(listing.Name(i))) continue;
        const int close = pattern.Closeness(listing.Name(i));
        if (close > best) {
            chosen = i;
            best = close;
        }
    }
    return chosen;
}

// Each pattern without wildcards keeps one entry, as it would alone; the
// entries the other patterns match stay.
void KeepOneMatchEach(std::span<const WildcardPattern> patterns, FolderListing& out) {
    if (patterns.size() == 1) {
        const WildcardPattern& pattern = patterns.front();
        if (pattern.IsLiteral()) out.KeepOneMatch([&pattern](std::string_view name) { return pattern.Closeness(name); });
        return;
    }
    if (std::none_of(patterns.begin(), patterns.end(), [](const WildcardPattern& p) { return p.IsLiteral(); })) return;
    std::vector<bool> chosen(out.Size());
    for (std::size_t i = 0; i < out.Size(); ++i)
        chosen[i] = out.Matches(i) && std::any_of(patterns.begin(), patterns.end(), [&](const WildcardPattern& p) {
                        return !p.IsLiteral() && p.Matches(out.Name(i));
                    });
    for (const WildcardPattern& pattern : patterns)
        if (pattern.IsLiteral())
            if (const auto i = ChosenEntry(pattern, out)) chosen[*i] = true;
    for (std::size_t i = 0; i < out.Size(); ++i) out.Mark(i, chosen[i]);
}

}  // namespace

bool ListFolder(int fd, const WildcardPattern& pattern, bool listDots, bool withFolders, FolderListing& out) {
    return ListFolder(fd, ListPatterns{{&pattern, 1}, {}}, listDots, withFolders, out);
}

bool ListFolder(int fd, const ListPatterns& patterns, bool listDots, bool withFolders, FolderListing& out) {
    if (listDots)
        for (std::string_view dots : {".", ".."})
            if (AnyMatches(patterns.names, dots)) out.Append(dots, api::FILE_ATTRIBUTE_DIRECTORY);
    const std::size_t dots = out.Size();
    const bool read = ReadEntries(fd, patterns, withFolders, out);
    const int error = errno;
    out.Sort(dots);
    KeepOneMatchEach(patterns.names, out);
    errno = error;
    return read;
}

int OpenFolder(std::string_view text, int kFlags) {
    const bool bare = text.empty() || !IsPathSeparator(text.back());
    const auto host = ToHostPath(bare ? std::string(text) + "." : std::string(text));
    if (!host) {
        errno = ENOENT;
        return -1;
    }
    int fd = OpenLong(*host, kFlags);
    if (fd < 0)
        if (const auto matched = CaseMatchedAfter(*host, errno)) fd = OpenLong(*matched, kFlags);
    return fd;
}

}  // namespace platform::posix
