#include "cli/Progress.h"

namespace cli {

namespace {

constexpr std::string_view kEraseLine = "\r\x1b[K";

}  // namespace

ProgressLine::ProgressLine(const SearchStatus& status, Write write, int columns, Now now)
    : status_(status),
      write_(std::move(write)),
      columns_(columns > 1 ? static_cast<std::size_t>(columns - 1) : 1),
      now_(std::move(now)),
      start_(now_()) {}

void ProgressLine::Refresh() {
    const auto now = now_();
    if (now - start_ < kDelay) return;
    if (drawn_ && now - lastDraw_ < kInterval) return;
    drawn_ = true;
    lastDraw_ = now;
    std::string line(kEraseLine);
    line += TerminalSafe(Text(), columns_);
    write_(line);
}

void ProgressLine::Finish() {
    if (drawn_) write_(kEraseLine);
    drawn_ = false;
}

std::string ProgressLine::Text() {
    std::string text = "Searching: " + std::to_string(status_.found) + " files found";
    if (status_.found == 0) return text;
    return text + ", last in " + status_.lastFolder;
}

}  // namespace cli
