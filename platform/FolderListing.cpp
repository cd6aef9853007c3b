#include "platform/FolderListing.h"

#include <algorithm>

#include "platform/HostPaths.h"
#include "platform/SearchPath.h"
#include "platform/runtime/CaseFold.h"

namespace platform {

namespace {

// A listing that held more than this gives its memory back when cleared.
constexpr std::size_t kKeepCapacity = std::size_t{1} << 20;

// The first eight bytes with a-z read as A-Z, the first byte highest: keys
// compare as the names' beginnings do in the listing order.
std::uint64_t SortKey(std::string_view name) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 8; ++i)
        key = (key << 8) | (i < name.size() ? static_cast<unsigned char>(rt::FoldAscii(name[i])) : 0u);
    return key;
}

// The listing order; the first `from` bytes are known to be equal but for case.
bool ListedBefore(std::string_view a, std::string_view b, std::size_t from = 0) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = from; i < common; ++i) {
        const auto x = static_cast<unsigned char>(rt::FoldAscii(a[i]));
        const auto y = static_cast<unsigned char>(rt::FoldAscii(b[i]));
        if (x != y) return x < y;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

}  // namespace

void FolderListing::Append(std::string_view name, std::uint32_t attributes, bool matches) {
    entries_.push_back({SortKey(name), static_cast<std::uint32_t>(names_.size()),
                        static_cast<std::uint32_t>(name.size()), attributes, matches});
    names_.append(name);
    names_.push_back('\0');
}

void FolderListing::Sort(std::size_t from) {
    std::sort(entries_.begin() + static_cast<std::ptrdiff_t>(from), entries_.end(),
              [this](const Entry& a, const Entry& b) {
                  if (a.sortKey != b.sortKey) return a.sortKey < b.sortKey;
                  return ListedBefore(NameOf(a), NameOf(b), std::min<std::size_t>({a.length, b.length, 8}));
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
    if (body.size() == 2 && IsDriveSpec(body)) return body.size() < folder.size();
    const auto share = SplitShareName(folder);
    return share && !share->share.empty() && share->rest.find_first_not_of("\\/") == std::string_view::npos;
}

}  // namespace platform
