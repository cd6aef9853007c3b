// The drive and share mappings, per process and alike on both backends:
// MapDrive, ResetMappings and RegisterShare (HostPaths.h) change them, each
// backend maps names through them and says what a process starts with.
// For the backends' own files.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/HostPaths.h"

namespace platform {

struct Mappings {
    std::array<std::optional<std::string>, 26> drives;  // "A" first
    std::map<std::string, Share> shares;                // by ShareKey
};

// What a process starts with and ResetMappings returns to: the backend's own.
Mappings DefaultMappings();
// The process's mappings: the defaults until a mapping function changes them.
Mappings& MappingState();

// The place of a drive letter (either case) in Mappings::drives; -1 for any
// other character.
int DriveIndex(char letter);
// The folder the layer maps a drive to; nullopt when it maps none.
std::optional<std::string> MappedFolder(char letter);

// The text with its ASCII letters in upper case.
std::string UpperText(std::string_view text);
// "SERVER\SHARE": shares are told apart without regard to case.
std::string ShareKey(std::string_view server, std::string_view share);
// The share registered as \\server\share; nullopt when none is.
std::optional<Share> RegisteredShare(std::string_view server, std::string_view share);

}  // namespace platform
