#include "cli/Output.h"

#include <unistd.h>

#include <cerrno>

namespace cli {

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool Output::Flush() {
    if (error_ == 0 && !WriteAll(fd_, buffer_)) error_ = errno != 0 ? errno : EIO;
    buffer_.clear();
    return error_ == 0;
}

}  // namespace cli
