// The entries of one folder in the order the layer lists them (rt::ListedBefore): "." and ".."
// first (every folder but a root), then the names by their bytes with a-z
// read as A-Z, names equal but for case in plain byte order. The directory
// enumeration and the one-pass walk both hand out entries in this order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FolderListing {
public:
    // The entry's name as the system shows it, its attributes, whether the
    // search pattern chose it (the walk also keeps folders it did not), and
    // its reparse tag (the find record's dwReserved0), which tells a link
    // from a placeholder.
    void Append(std::string_view name, std::uint32_t attributes, bool matches = true, std::uint32_t reparseTag = 0);
    // Puts the entries from `from` on into the listing order.
    void Sort(std::size_t from);
    // A pattern without wildcards names one entry: of the matches, the first
    // in order of those closest to the pattern (closeness(name), higher is
    // closer: the name as typed, then its own letter case). The other
    // matches lose their mark.
    template <typename Closeness>
    void KeepOneMatch(Closeness closeness) {
        Entry* chosen = nullptr;
        int best = -1;
        for (Entry& entry : entries_) {
            if (!entry.matches) continue;
            const int close = closeness(NameOf(entry));
            if (close > best) {
                chosen = &entry;
                best = close;
            }
        }
        for (Entry& entry : entries_) entry.matches = &entry == chosen;
    }
    // Sets whether the entry counts as chosen by the search patterns.
    void Mark(std::size_t i, bool matches) { entries_[i].matches = matches; }
    // Drops the entries the pattern did not choose.
    void DropUnmatched();
    // Empties the listing; one that grew large gives its memory back.
    void Clear();

    std::size_t Size() const { return entries_.size(); }
    std::string_view Name(std::size_t i) const { return {names_.data() + entries_[i].offset, entries_[i].length}; }
    // The name and its NUL, for records that take it whole.
    const char* NameText(std::size_t i) const { return names_.data() + entries_[i].offset; }
    std::uint32_t Attributes(std::size_t i) const { return entries_[i].attributes; }
    bool Matches(std::size_t i) const { return entries_[i].matches; }
    // A link (platform/ReparseTag.h), not a placeholder or a plain entry.
    bool Linked(std::size_t i) const { return entries_[i].linked; }

private:
    struct Entry {
        std::uint64_t sortKey;  // the first eight bytes in listing order, for a quick first comparison
        std::uint32_t offset;   // of the NUL-terminated name in names_
        std::uint32_t length;
        std::uint32_t attributes;
        bool matches;
        bool linked;
    };

    std::string_view NameOf(const Entry& entry) const { return {names_.data() + entry.offset, entry.length}; }

    std::string names_;
    std::vector<Entry> entries_;
};

// The "." and ".." entries, which name the folder itself and the one above
// it, never an entry of its own.
inline bool IsDotEntry(std::string_view name) { return name == "." || name == ".."; }

// A drive root ("X:\"), a share ("\\server\share\") or the root of the
// current drive ("\"): folders that list no "." and "..".
bool IsRootFolder(std::string_view folder);

}  // namespace platform
