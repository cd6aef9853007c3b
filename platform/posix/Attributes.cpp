#include "platform/posix/Attributes.h"

namespace platform::posix {

EntryFacts FactsFromStat(const struct stat& target, bool isLink) {
    EntryFacts facts;
    facts.folder = S_ISDIR(target.st_mode);
    facts.reparsePoint = isLink && facts.folder;
    facts.mode = target.st_mode;
    return facts;
}

api::DWORD Attributes(std::string_view name, const EntryFacts& facts) {
    api::DWORD attributes = facts.folder ? api::FILE_ATTRIBUTE_DIRECTORY : api::FILE_ATTRIBUTE_ARCHIVE;
    if (facts.reparsePoint) attributes |= api::FILE_ATTRIBUTE_REPARSE_POINT;
    if (facts.mode && (*facts.mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) attributes |= api::FILE_ATTRIBUTE_READONLY;
    const bool dotEntry = name == "." || name == "..";
    if (!name.empty() && name.front() == '.' && !dotEntry) attributes |= api::FILE_ATTRIBUTE_HIDDEN;
    return attributes;
}

}  // namespace platform::posix
