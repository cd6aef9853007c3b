#include "platform/FolderListing.h"

#include <algorithm>

#include "platform/HostPaths.h"
#include "platform/ReparseTag.h"
#include "platform/SearchPath.h"
#include "platform/runtime/CaseFold.h"

namespace platform {

namespace {

// A listing that held more than this gives its memory back when cleared.
constexpr std::size_t kKeepCapacity = std::size_t{1} << 20;

}  // namespace

void FolderListing::Append(std::string_view name, std::uint32_t attributes, bool matches, std::uint32_t reparseTag) {
    entries_.push_back({rt::ListingKey(name), static_cast<std::uint32_t>(names_.size()),
                        static_cast<std::uint32_t>(name.size()), attributes, matches,
                        IsLinkEntry(attributes, reparseTag)});
    names_.append(name);
    names_.push_back('\0');
}

void FolderListing::Sort(std::size_t from) {
    std::sort(entries_.begin() + static_cast<std::ptrdiff_t>(from), entries_.end(),
              [this](const Entry& a, const Entry& b) {
                  if (a.sortKey != b.sortKey) return a.sortKey < b.sortKey;
                  return rt::ListedBefore(NameOf(a), NameOf(b), std::min<std::size_t>({a.length, b.length, 8}));
              });
}

void FolderListing::DropUnmatched() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.matches; });
}

void FolderListing::Clear() {
    if (names_.capacity() > kKeepCapacity) std::string().swap(names_);
    if (entries_.capacity() * sizeof(Entry) > kKeepCapacity) std::vector<Entry>().swap(entries_);
    names_.clear();
    entries_.clear();
}

bool IsRootFolder(std::string_view folder) {
    const auto last = folder.find_last_not_of("\\/");
    if (last == std::string_view::npos) return !folder.empty();
    const std::string_view body = folder.substr(0, last + 1);
    if (body.size() == 2 && HasDriveSpec(body)) return body.size() < folder.size();
    const auto share = SplitShareName(folder);
    return share && !share->share.empty() && share->rest.find_first_not_of("\\/") == std::string_view::npos;
}

}  // namespace platform
