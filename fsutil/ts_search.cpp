// Module ts: the directory enumeration that the file collection builds on.
#include "fsutil/ts.h"
#include "fsutil/ts_find.h"

namespace ts {

FindWalk::FindWalk(const std::string& spec) : handle_(api::FindFirstFileA(spec.c_str(), &record_)) {}

FindWalk::~FindWalk() {
    if (handle_ > 0) api::FindClose(handle_);
}

FindWalk::FindWalk(FindWalk&& other) noexcept : record_(other.record_), handle_(other.handle_), more_(other.more_) {
    other.handle_ = api::INVALID_HANDLE_VALUE;
}

std::int32_t CountMatches(const std::string& spec) {
    std::int32_t count = 0;
    for (FindWalk walk(spec); walk.HasEntry(); walk.Next()) ++count;
    return count;
}

}  // namespace ts
