// The enumeration loop that CountMatches and the file collection share:
// FindFirstFileA, then every entry in the order the platform returns them,
// each handled once, then FindClose. The search is closed however the walk
// ends, an error passing through included.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "platform/mAPIConstants.h"

namespace ts {

class FindWalk {
public:
    explicit FindWalk(const std::string& spec);
    ~FindWalk();
    FindWalk(FindWalk&& other) noexcept;
    FindWalk& operator=(FindWalk&&) = delete;
    FindWalk(const FindWalk&) = delete;
    FindWalk& operator=(const FindWalk&) = delete;

    // True while the record holds an entry not yet handled.
    bool HasEntry() const { return handle_ > 0 && more_ > 0; }
    const api::WIN32_FIND_DATAA& Entry() const { return record_; }
    // The entry's name: the name field up to its first NUL.
    std::string_view Name() const { return {record_.cFileName, strnlen(record_.cFileName, sizeof record_.cFileName)}; }
    bool IsFolder() const { return (record_.dwFileAttributes & api::FILE_ATTRIBUTE_DIRECTORY) != 0; }
    // Moves to the next entry.
    void Next() { more_ = api::FindNextFileA(handle_, &record_); }

private:
    // The record comes first: FindFirstFileA fills it while handle_ is made.
    api::WIN32_FIND_DATAA record_{};
    api::HANDLE handle_;
    api::BOOL more_ = 99;
};

}  // namespace ts
