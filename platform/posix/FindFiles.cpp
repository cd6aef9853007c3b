// POSIX backend: the directory enumeration (FindFirstFileA, FindNextFileA,
// FindClose). FindFirstFileA reads the whole folder in one pass, keeps the
// entries the pattern matches in listing order and hands them out one by one; the
// folder is closed before it returns, so an open search holds no descriptor.
#include <fcntl.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mAPIConstants.h"
#include "platform/HostPaths.h"
#include "platform/FolderListing.h"
#include "platform/SearchPath.h"
#include "platform/posix/Attributes.h"
#include "platform/posix/ListFolder.h"
#include "platform/posix/LongPath.h"

namespace api {

namespace {

using platform::WildcardPattern;

// What one search hands out: its entries in order, and where it stands.
struct FindList {
    platform::FolderListing listing;
    std::size_t next = 0;

    void Reset() {
        listing.Clear();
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

// "...\Sub\." names Sub itself and "...\Sub\.." the folder above, as the
// system resolves "." and ".." before it looks: the entry of that folder in
// its parent. The root has no such entry.
bool BuildList(std::string_view text, FindList& list);

bool BuildListOfResolved(std::string_view text, FindList& list) {
    const std::string full = platform::FullPathText(text);
    if (full.empty() || platform::IsPathSeparator(full.back())) return false;
    return BuildList(full, list);
}

bool BuildList(std::string_view text, FindList& list) {
    const auto path = platform::SplitSearchPath(text);
    if (path.pattern.empty()) return false;
    if (!path.folder.empty() && platform::IsDotEntry(path.pattern))
        return BuildListOfResolved(text, list);
    const platform::posix::UniqueFd folder(platform::posix::OpenFolder(path.folder));
    if (!folder.valid()) return false;

    const WildcardPattern pattern(path.pattern);
    platform::posix::ListFolder(folder.get(), pattern, !platform::IsRootFolder(path.folder), false, list.listing);
    list.listing.DropUnmatched();
    return list.listing.Size() > 0;
}

BOOL Fill(FindList& list, WIN32_FIND_DATAA* record) {
    if (list.next >= list.listing.Size()) return FALSE;
    const std::size_t entry = list.next++;
    std::memset(record, 0, offsetof(WIN32_FIND_DATAA, cFileName));
    record->dwFileAttributes = list.listing.Attributes(entry);
    record->dwReserved0 = platform::posix::ReparseTag(record->dwFileAttributes);
    std::memcpy(record->cFileName, list.listing.NameText(entry), list.listing.Name(entry).size() + 1);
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
