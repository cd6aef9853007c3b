// The one-pass walk's folder handles, the same for every backend: a handle
// moves, and each backend's Close gives it back.
#include "platform/FolderWalk.h"

#include <system_error>
#include <utility>

namespace platform {

WalkFolder::WalkFolder(WalkFolder&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), problem_(std::move(other.problem_)),
      error_(other.error_),
      link_(other.link_) {}

WalkFolder& WalkFolder::operator=(WalkFolder&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = std::exchange(other.handle_, -1);
        problem_ = std::move(other.problem_);
        error_ = other.error_;
        link_ = other.link_;
    }
    return *this;
}

WalkFolder::~WalkFolder() { Close(); }

bool WalkFolder::OutOfHandles() const {
    return error_ == std::errc::too_many_files_open || error_ == std::errc::too_many_files_open_in_system;
}

}  // namespace platform
