// Buffered output to a file descriptor that remembers whether a write failed.
#pragma once

#include <string>
#include <string_view>

namespace cli {

class Output {
public:
    // Line by line (each Written() goes out) or in blocks of about 64 KiB.
    explicit Output(int fd, bool byLine = false) : fd_(fd), byLine_(byLine) { buffer_.reserve(kFlushAt + 4096); }
    ~Output() { Flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Append to this, then call Written(): it writes out once enough piled up.
    std::string& Buffer() { return buffer_; }
    // False once a write has failed.
    bool Written() {
        if (byLine_ || buffer_.size() >= kFlushAt) return Flush();
        return error_ == 0;
    }
    // False when any write so far failed; Error() then gives its errno.
    bool Flush();
    int Error() const { return error_; }

private:
    static constexpr std::size_t kFlushAt = 64 * 1024;
    int fd_;
    bool byLine_;
    std::string buffer_;
    int error_ = 0;
};

// Writes all of text unless the descriptor fails; false then.
bool WriteAll(int fd, std::string_view text);

}  // namespace cli
