#include "fileclasses/WalkLevel.h"

#include <algorithm>

#include "platform/mAPIConstants.h"

namespace search {

namespace {

constexpr std::size_t kOpenLevels = 64;
// How far the walk may run ahead of the rows: each queued folder with files
// holds a descriptor, and every queued file its name and facts.
constexpr std::size_t kAheadFolders = 128;
// Folders listed ahead at most: twice the most helpers.
constexpr std::size_t kListedFolders = 2 * kMostHelpers;
// Descriptors left to the rest of the process (standard streams, the
// window's own, the mount table) when the walk sizes itself to the limit.
constexpr std::size_t kLeftToOthers = 16;
// Links a row's text may pass through: well below what a system follows in
// one path (Linux 40, Windows 63), so that the searched folder's own text
// and a linked file at the end may hold a few more.
constexpr std::size_t kMostLinksInText = 32;

}  // namespace

Holdings SizedToLimit(std::size_t limit) {
    const std::size_t room = limit > 2 * kLeftToOthers ? limit - kLeftToOthers : limit / 2;
    return {std::clamp<std::size_t>(room / 4, 1, kOpenLevels), std::min(room / 2, kAheadFolders),
            std::min(room / 8, kListedFolders)};
}

void Level::OfferAhead(ListAhead& lists, std::size_t depth, std::size_t& outstanding, std::size_t most) {
    if (!folder.IsOpen() || failed) return;
    for (offered = std::max(offered, next); offered < listing.Size() && outstanding < most; ++offered) {
        const std::string_view name = listing.Name(offered);
        if ((listing.Attributes(offered) & api::FILE_ATTRIBUTE_DIRECTORY) == 0 || platform::IsDotEntry(name) ||
            listing.Linked(offered))
            continue;
        ahead.push_back(lists.Offer(folder, std::string(name), depth, offered));
        ++outstanding;
    }
}

std::shared_ptr<ListAhead::Folder> Level::TakeAhead(std::size_t place, std::size_t& outstanding) {
    while (aheadTaken < ahead.size() && ahead[aheadTaken]->Place() <= place) {
        std::shared_ptr<ListAhead::Folder> front = std::move(ahead[aheadTaken++]);
        --outstanding;
        if (front->Place() == place) return front;
        front->Withdraw();
    }
    return nullptr;
}

void Level::WithdrawAhead(std::size_t& outstanding, bool drop) {
    for (std::size_t i = aheadTaken; i < ahead.size(); ++i) ahead[i]->Withdraw();
    if (!drop) return;
    outstanding -= ahead.size() - aheadTaken;
    ahead.clear();
    aheadTaken = 0;
}

bool Level::CloseAbove(std::size_t& outstanding) {
    if (!identity) identity = folder.Identity();
    if (!identity) return false;
    WithdrawAhead(outstanding, false);
    folder.Close();
    return true;
}

std::string ShownText(const Descent& descent, std::string_view path, std::size_t shownFrom, std::size_t length) {
    if (shownFrom == kNoLevel) return std::string(path.substr(0, length));
    const Level& base = descent[shownFrom];
    return base.realText + std::string(path.substr(base.length, length - base.length));
}

void ShowFrom(const Level& parent, Level& level, std::size_t depth) {
    level.shownFrom = parent.shownFrom;
    level.links = parent.links + (level.linked ? 1 : 0);
    if (level.links <= kMostLinksInText) return;
    auto real = level.folder.RealText();
    if (!real) return;
    level.realText = std::move(*real);
    level.shownFrom = depth;
    level.links = 0;
}

bool OpenAgainFromAbove(Descent& descent, std::string_view path, std::size_t depth, std::size_t held) {
    std::size_t from = depth;
    while (!descent[from - 1].folder.IsOpen()) --from;
    for (std::size_t i = from; i <= depth; ++i) {
        Level& level = descent[i];
        const std::size_t start = descent[i - 1].length;
        const std::string_view name = path.substr(start, level.length - start - 1);
        platform::WalkFolder folder = descent[i - 1].folder.OpenChild(name, level.linked);
        if (!folder.IsOpen() || folder.Identity() != level.identity) {
            for (std::size_t k = from; k < i; ++k) descent[k].folder.Close();
            if (!folder.IsOpen()) descent[depth].folder = std::move(folder);
            return false;
        }
        level.folder = std::move(folder);
        if (i > from && depth - (i - 1) >= held) descent[i - 1].folder.Close();
    }
    return true;
}

}  // namespace search
