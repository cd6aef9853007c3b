// The drive and share mappings, kept once for both backends; how a name
// maps through them is each backend's own (posix/, win32/HostPaths.cpp).
#include "platform/DriveMappings.h"

namespace platform {

Mappings& MappingState() {
    static Mappings mappings = DefaultMappings();
    return mappings;
}

int DriveIndex(char letter) { return IsDriveLetter(letter) ? rt::FoldAscii(letter) - 'A' : -1; }

std::optional<std::string> MappedFolder(char letter) {
    const int index = DriveIndex(letter);
    if (index < 0) return std::nullopt;
    return MappingState().drives[static_cast<std::size_t>(index)];
}

std::string UpperText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = rt::FoldAscii(c);
    return out;
}

std::string ShareKey(std::string_view server, std::string_view share) {
    return UpperText(server) + '\\' + UpperText(share);
}

std::optional<Share> RegisteredShare(std::string_view server, std::string_view share) {
    if (server.empty() || share.empty()) return std::nullopt;
    const auto& shares = MappingState().shares;
    const auto found = shares.find(ShareKey(server, share));
    if (found == shares.end()) return std::nullopt;
    return found->second;
}

void MapDrive(char letter, const std::string& folder) {
    const int index = DriveIndex(letter);
    if (index < 0) return;
    auto& slot = MappingState().drives[static_cast<std::size_t>(index)];
    if (folder.empty())
        slot.reset();
    else
        slot = folder;
}

void ResetMappings() { MappingState() = DefaultMappings(); }

void RegisterShare(const std::string& server, const std::string& share, const std::string& folder, bool remote) {
    MappingState().shares[ShareKey(server, share)] = Share{folder, remote};
}

}  // namespace platform
