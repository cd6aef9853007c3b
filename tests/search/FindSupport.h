// The enumeration's answers as lists, for the tests of FindFirstFileA.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mAPIConstants.h"

namespace findsupport {

using Strings = std::vector<std::string>;

struct Listed {
    std::string name;
    api::DWORD attributes;
    api::DWORD reparseTag;
};

inline std::vector<Listed> List(const std::string& spec) {
    std::vector<Listed> out;
    api::WIN32_FIND_DATAA record{};
    const api::HANDLE handle = api::FindFirstFileA(spec.c_str(), &record);
    if (handle == api::INVALID_HANDLE_VALUE) return out;
    EXPECT_GT(handle, 0);
    do out.push_back({record.cFileName, record.dwFileAttributes, record.dwReserved0});
    while (api::FindNextFileA(handle, &record));
    EXPECT_TRUE(api::FindClose(handle));
    return out;
}

inline Strings Names(const std::string& spec) {
    Strings names;
    for (const auto& entry : List(spec)) names.push_back(entry.name);
    return names;
}

inline api::DWORD AttributesOf(const std::string& spec) {
    const auto listed = List(spec);
    return listed.size() == 1 ? listed[0].attributes : api::INVALID_FILE_ATTRIBUTES;
}

inline api::DWORD ReparseTagOf(const std::string& spec) {
    const auto listed = List(spec);
    return listed.size() == 1 ? listed[0].reparseTag : api::INVALID_FILE_ATTRIBUTES;
}

}  // namespace findsupport
