#include "cli/Progress.h"

namespace cli {

namespace {

constexpr std::string_view kEraseLine = "\r\x1b[K";

std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace

ProgressLine::ProgressLine(const SearchStatus& status, Write write, int columns, Now now, bool escapes)
    : status_(status),
      write_(std::move(write)),
      columns_(columns > 1 ? static_cast<std::size_t>(columns - 1) : 1),
      now_(std::move(now)),
      start_(now_()),
      escapes_(escapes) {}

void ProgressLine::Refresh() {
    const auto now = now_();
    if (now - start_ < kDelay) return;
    if (drawn_ && now - lastDraw_ < kInterval) return;
    drawn_ = true;
    lastDraw_ = now;
    const std::string text = TerminalSafe(Text(), columns_);
    if (escapes_) return write_(std::string(kEraseLine) + text);
    // Blanks to the end of the line cover whatever the last drawing left.
    const std::size_t shown = Characters(text);
    write_("\r" + text + std::string(shown < columns_ ? columns_ - shown : 0, ' '));
}

void ProgressLine::Finish() {
    if (drawn_) write_(escapes_ ? std::string(kEraseLine) : "\r" + std::string(columns_, ' ') + "\r");
    drawn_ = false;
}

std::string ProgressLine::Text() {
    std::string text = "Searching: " + std::to_string(status_.found) + " files found";
    if (status_.found == 0) return text;
    return text + ", last in " + status_.lastFolder;
}

}  // namespace cli
