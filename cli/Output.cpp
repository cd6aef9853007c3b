#include "cli/Output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "cli/Console.h"

namespace cli {

namespace {

bool WriteBytes(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool WriteAll(int fd, std::string_view text) { return SystemConsole().WriteText(fd, text, WriteBytes); }

bool Output::Tick() {
    if (buffer_.empty() || std::chrono::steady_clock::now() - lastFlush_ < kMaxDelay) return error_ == 0;
    return Flush();
}

bool Output::Flush() {
    lastFlush_ = std::chrono::steady_clock::now();
    // In blocks of at most kFlushAt: a reader of a pipe gets rows at an even pace.
    for (std::string_view rest = buffer_; error_ == 0 && !rest.empty(); rest.remove_prefix(std::min(rest.size(), kFlushAt)))
        if (!WriteAll(fd_, rest.substr(0, kFlushAt))) error_ = errno != 0 ? errno : EIO;
    buffer_.clear();
    return error_ == 0;
}

}  // namespace cli
