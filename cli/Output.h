// Buffered output to a file descriptor that remembers whether a write failed.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace cli {

class Output {
public:
    // Line by line (each Written() goes out) or in blocks of at most 64 KiB,
    // none held back longer than kMaxDelay, so that a slow search still
    // shows its rows as they come.
    explicit Output(int fd, bool byLine = false) : fd_(fd), byLine_(byLine) { buffer_.reserve(kFlushAt + 4096); }
    ~Output() { Flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Append to this, then call Written(): it writes out once enough piled up.
    std::string& Buffer() { return buffer_; }
    // False once a write has failed.
    bool Written() {
        if (byLine_ || buffer_.size() >= kFlushAt) return Flush();
        // The clock is read now and then only: rows come by the million.
        if (++sinceClock_ % 16 == 1) return Tick();
        return error_ == 0;
    }
    // Writes out what waited longer than kMaxDelay; false once a write has failed.
    bool Tick();
    // False when any write so far failed; Error() then gives its errno.
    bool Flush();
    int Error() const { return error_; }

private:
    static constexpr std::size_t kFlushAt = 64 * 1024;
    static constexpr auto kMaxDelay = std::chrono::milliseconds(50);
    int fd_;
    bool byLine_;
    unsigned sinceClock_ = 0;
    std::chrono::steady_clock::time_point lastFlush_{};  // long ago: the first row goes out at once
    std::string buffer_;
    int error_ = 0;
};

// Writes all of text unless the descriptor fails; false then.
bool WriteAll(int fd, std::string_view text);

}  // namespace cli
