// A folder on the one-pass walk's descent (fileclasses/SearchWalk.cpp): its
// listing, the place its subfolder pass has reached, the descriptors it
// holds, and the subfolders offered to the helpers to be listed ahead
// (fileclasses/ListAhead.h). What the walk may hold open is sized here too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fileclasses/ListAhead.h"
#include "platform/FolderWalk.h"

namespace search {

// What the walk may hold open, from the descriptors the limit leaves it:
// the levels of the descent (a quarter), the folders whose rows are queued
// (a half), the subfolders listed ahead (an eighth).
struct Holdings {
    std::size_t levels = 0;
    std::size_t ahead = 0;
    std::size_t listed = 0;
};
Holdings SizedToLimit(std::size_t limit);

constexpr std::size_t kNoLevel = SIZE_MAX;

struct Level {
    std::size_t length = 0;  // of its text at the start of the walk's path
    platform::WalkFolder folder;
    platform::FolderListing listing;
    std::size_t next = 0;  // the subfolder pass's place in the listing
    std::optional<platform::FolderIdentity> identity;
    bool failed = false;  // opened again on the way back, it could not be
    bool linked = false;  // entered through a link
    // Its text in the rows: realText of level shownFrom, then the walk's
    // path on from that level's; the path itself up to `length` while kNoLevel.
    std::size_t shownFrom = kNoLevel;
    std::string realText;   // where it is its own shownFrom
    std::size_t links = 0;  // in its text in the rows
    // Subfolders offered to be listed ahead, in the listing's order (those
    // before aheadTaken entered or withdrawn; a vector, as a deque allocates
    // even empty, for every folder), and the place in the listing up to
    // which subfolders were considered.
    std::vector<std::shared_ptr<ListAhead::Folder>> ahead;
    std::size_t aheadTaken = 0;
    std::size_t offered = 0;

    // Offers its subfolders from the pass's place on (not those reached
    // through links, which the walk opens itself after the link rule), until
    // `outstanding` reaches `most`.
    void OfferAhead(ListAhead& lists, std::size_t depth, std::size_t& outstanding, std::size_t most);
    // The record of the subfolder at `place`, if it was offered; those
    // before it are withdrawn.
    std::shared_ptr<ListAhead::Folder> TakeAhead(std::size_t place, std::size_t& outstanding);
    // Keeps the helpers from its folder (before it is closed or moved); with
    // `drop`, forgets what they listed too.
    void WithdrawAhead(std::size_t& outstanding, bool drop);
    // Closes the folder, to be opened again from its identity; false when
    // it cannot be identified, so stays open.
    bool CloseAbove(std::size_t& outstanding);
};

// The walk's descent, from the folder searched down; `path` is the text of
// the deepest folder, of which every level's text is the start.
using Descent = std::deque<Level>;

// The text rows give the first `length` bytes of `path`, which lie below
// the level `shownFrom` (see Level).
std::string ShownText(const Descent& descent, std::string_view path, std::size_t shownFrom, std::size_t length);
// The folder at `depth`, entered below `parent`: past the links a text may
// pass through, its rows begin at its real path where it has one.
void ShowFrom(const Level& parent, Level& level, std::size_t depth);
// Opens the closed folder at `depth` again name by name from the nearest
// open one above it, as the walk went down, each checked to be the same
// folder; those within `held` levels above `depth` stay open for the next
// steps back. An open that fails leaves its problem with the folder at
// `depth`.
bool OpenAgainFromAbove(Descent& descent, std::string_view path, std::size_t depth, std::size_t held);

}  // namespace search
