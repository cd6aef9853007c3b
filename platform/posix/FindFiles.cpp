// POSIX backend: the directory enumeration (FindFirstFileA, FindNextFileA,
// FindClose). FindFirstFileA reads the whole folder in one pass, keeps the
// entries the pattern matches, sorts them and hands them out one by one; the
// folder is closed before it returns, so an open search holds no descriptor.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fsutil/mAPIConstants.h"
#include "platform/HostPaths.h"
#include "platform/SearchPath.h"
#include "platform/posix/Attributes.h"
#include "platform/posix/CaseMatch.h"
#include "platform/posix/DirectoryReader.h"
#include "platform/posix/LongPath.h"
#include "platform/posix/Wildcard.h"
#include "platform/runtime/CaseFold.h"

namespace api {

namespace {

using platform::posix::ListedBefore;
using platform::posix::WildcardPattern;

constexpr std::size_t kNameField = sizeof(WIN32_FIND_DATAA::cFileName);
constexpr std::size_t kReadBuffer = std::size_t{1} << 20;
// A search that held more than this gives its memory back when it closes.
constexpr std::size_t kKeepCapacity = std::size_t{1} << 20;

struct Entry {
    std::uint64_t sortKey;  // the first eight bytes in listing order, for a quick first comparison
    std::uint32_t offset;   // of the NUL-terminated name in FindList::names
    std::uint32_t length;
    DWORD attributes;
};

// What one search hands out: its entries in order, and where it stands.
struct FindList {
    std::string names;
    std::vector<Entry> entries;
    std::size_t next = 0;

    std::string_view Name(const Entry& entry) const { return {names.data() + entry.offset, entry.length}; }

    void Append(std::string_view name, DWORD attributes) {
        entries.push_back(
            {rt::ListingKey(name), static_cast<std::uint32_t>(names.size()), static_cast<std::uint32_t>(name.size()), attributes});
        names.append(name);
        names.push_back('\0');
    }

    void Reset() {
        if (names.capacity() > kKeepCapacity) std::string().swap(names);
        if (entries.capacity() * sizeof(Entry) > kKeepCapacity) std::vector<Entry>().swap(entries);
        names.clear();
        entries.clear();
        next = 0;
    }
};

// Open searches by handle. Handles are small numbers (slot + 1), so a stale
// or made-up handle is refused instead of followed. Closed lists are kept
// for reuse, which spares three allocations per folder read.
class HandleTable {
public:
    // Closing must not allocate: it runs in destructors. Every vector it
    // grows has its room reserved beforehand.
    HandleTable() { spare_.reserve(kSpares); }

    std::unique_ptr<FindList> Take() {
        std::lock_guard lock(mutex_);
        if (spare_.empty()) return std::make_unique<FindList>();
        auto list = std::move(spare_.back());
        spare_.pop_back();
        return list;
    }

    void GiveBack(std::unique_ptr<FindList> list) {
        list->Reset();
        std::lock_guard lock(mutex_);
        if (spare_.size() < kSpares) spare_.push_back(std::move(list));
    }

    HANDLE Open(std::unique_ptr<FindList> list) {
        std::lock_guard lock(mutex_);
        std::size_t slot = slots_.size();
        if (free_.empty()) {
            slots_.emplace_back();
            free_.reserve(slots_.capacity());
        } else {
            slot = free_.back();
            free_.pop_back();
        }
        slots_[slot] = std::move(list);
        return static_cast<HANDLE>(slot + 1);
    }

    FindList* Get(HANDLE handle) {
        std::lock_guard lock(mutex_);
        return Valid(handle) ? slots_[Slot(handle)].get() : nullptr;
    }

    std::unique_ptr<FindList> Close(HANDLE handle) {
        std::lock_guard lock(mutex_);
        if (!Valid(handle)) return nullptr;
        free_.push_back(Slot(handle));
        return std::move(slots_[Slot(handle)]);
    }

private:
    static constexpr std::size_t kSpares = 8;

    static std::size_t Slot(HANDLE handle) { return static_cast<std::size_t>(handle - 1); }
    bool Valid(HANDLE handle) const {
        return handle > 0 && static_cast<std::size_t>(handle) <= slots_.size() && slots_[Slot(handle)];
    }

    std::mutex mutex_;
    std::vector<std::unique_ptr<FindList>> slots_;
    std::vector<std::size_t> free_;  // empty slots
    std::vector<std::unique_ptr<FindList>> spare_;
};

HandleTable& Handles() {
    static HandleTable table;
    return table;
}

// A drive root ("X:\"), a share ("\\server\share\") or the root of the
// current drive ("\"): folders that list no "." and "..".
bool IsRootFolder(std::string_view folder) {
    const auto last = folder.find_last_not_of("\\/");
    if (last == std::string_view::npos) return !folder.empty();
    const std::string_view body = folder.substr(0, last + 1);
    if (body.size() == 2 && platform::IsDriveSpec(body)) return body.size() < folder.size();
    const auto share = platform::SplitShareName(folder);
    return share && !share->share.empty() && share->rest.find_first_not_of("\\/") == std::string_view::npos;
}

// Attributes of an entry whose type the folder did not record, or of a
// link: the only entries that cost a stat.
platform::posix::EntryFacts StatFacts(int folder, const char* name, bool knownLink) {
    struct stat info {};
    bool isLink = knownLink;
    if (!knownLink) {
        if (fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return {};
        isLink = S_ISLNK(info.st_mode);
        if (!isLink) return platform::posix::FactsFromStat(info, false);
    }
    if (fstatat(folder, name, &info, 0) != 0) {
        // A link to nothing: listed, as the system lists it, as a link.
        platform::posix::EntryFacts dangling;
        dangling.reparsePoint = true;
        return dangling;
    }
    return platform::posix::FactsFromStat(info, isLink);
}

platform::posix::EntryFacts FactsOf(int folder, const platform::posix::DirectoryEntry& entry) {
    platform::posix::EntryFacts facts;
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

char* ReadBuffer() {
    thread_local std::unique_ptr<char[]> buffer(new char[kReadBuffer]);
    return buffer.get();
}

// Adds every entry of the folder that the pattern matches, in the order the
// folder gives them. A read that fails halfway keeps what came before it.
void ReadMatches(int folder, const WildcardPattern& pattern, FindList& list) {
    platform::posix::DirectoryReader reader(folder, ReadBuffer(), kReadBuffer);
    platform::posix::DirectoryEntry entry{};
    std::string mapped;
    while (reader.Next(entry)) {
        if (entry.name == "." || entry.name == "..") continue;
        std::string_view name = entry.name;
        if (name.find('\\') != std::string_view::npos) {
            mapped = platform::ToSystemName(name);
            name = mapped;
        }
        // A name the record cannot hold whole could not be reached again.
        if (name.size() >= kNameField || !pattern.Matches(name)) continue;
        list.Append(name, platform::posix::Attributes(name, FactsOf(folder, entry)));
    }
}

void SortEntries(FindList& list, std::size_t from) {
    std::sort(list.entries.begin() + static_cast<std::ptrdiff_t>(from), list.entries.end(),
              [&list](const Entry& a, const Entry& b) {
                  if (a.sortKey != b.sortKey) return a.sortKey < b.sortKey;
                  return rt::ListedBefore(list.Name(a), list.Name(b), std::min<std::size_t>({a.length, b.length, 8}));
              });
}

// A pattern without wildcards names one entry: the one with that exact
// case if there is one, else the first in order.
void KeepOne(FindList& list, const WildcardPattern& pattern) {
    if (list.entries.size() <= 1) return;
    auto chosen = std::find_if(list.entries.begin(), list.entries.end(),
                               [&](const Entry& entry) { return pattern.IsExactly(list.Name(entry)); });
    if (chosen == list.entries.end()) chosen = list.entries.begin();
    list.entries = {*chosen};
}

// "." and "..", first, for every folder but a root.
void AddDotEntries(std::string_view folder, const WildcardPattern& pattern, FindList& list) {
    if (IsRootFolder(folder)) return;
    for (std::string_view dots : {".", ".."})
        if (pattern.Matches(dots)) list.Append(dots, FILE_ATTRIBUTE_DIRECTORY);
}

// The folder itself, not its "." entry, which a folder without search
// permission would refuse; "X:" plus "." is the current folder of drive X,
// and "" plus "." the current folder.
int OpenFolder(std::string_view text) {
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    const bool bare = text.empty() || !platform::IsPathSeparator(text.back());
    const auto host = platform::ToHostPath(bare ? std::string(text) + "." : std::string(text));
    if (!host) return -1;
    int fd = platform::posix::OpenLong(*host, kFlags);
    if (fd < 0)
        if (const auto matched = platform::posix::CaseMatchedAfter(*host, errno)) fd = platform::posix::OpenLong(*matched, kFlags);
    return fd;
}

bool BuildList(std::string_view text, FindList& list) {
    const auto path = platform::SplitSearchPath(text);
    if (path.pattern.empty()) return false;
    const platform::posix::UniqueFd folder(OpenFolder(path.folder));
    if (!folder.valid()) return false;

    const WildcardPattern pattern(path.pattern);
    AddDotEntries(path.folder, pattern, list);
    const std::size_t dots = list.entries.size();
    ReadMatches(folder.get(), pattern, list);
    SortEntries(list, dots);
    if (pattern.IsLiteral()) KeepOne(list, pattern);
    return !list.entries.empty();
}

BOOL Fill(FindList& list, WIN32_FIND_DATAA* record) {
    if (list.next >= list.entries.size()) return FALSE;
    const Entry& entry = list.entries[list.next++];
    std::memset(record, 0, offsetof(WIN32_FIND_DATAA, cFileName));
    record->dwFileAttributes = entry.attributes;
    std::memcpy(record->cFileName, list.names.data() + entry.offset, entry.length + 1);
    record->cAlternateFileName[0] = '\0';
    return TRUE;
}

}  // namespace

HANDLE FindFirstFileA(const char* lpFileName, WIN32_FIND_DATAA* lpFindFileData) {
    if (lpFileName == nullptr || lpFindFileData == nullptr) return INVALID_HANDLE_VALUE;
    auto list = Handles().Take();
    if (!BuildList(lpFileName, *list)) {
        Handles().GiveBack(std::move(list));
        return INVALID_HANDLE_VALUE;
    }
    Fill(*list, lpFindFileData);
    return Handles().Open(std::move(list));
}

BOOL FindNextFileA(HANDLE hFindFile, WIN32_FIND_DATAA* lpFindFileData) {
    FindList* list = Handles().Get(hFindFile);
    if (list == nullptr || lpFindFileData == nullptr) return FALSE;
    return Fill(*list, lpFindFileData);
}

BOOL FindClose(HANDLE hFindFile) {
    auto list = Handles().Close(hFindFile);
    if (!list) return FALSE;
    Handles().GiveBack(std::move(list));
    return TRUE;
}

}  // namespace api
