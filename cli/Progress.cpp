#include "cli/Progress.h"

#include "platform/HostPaths.h"
#include "platform/runtime/CaseFold.h"

namespace cli {

namespace {

constexpr std::string_view kEraseLine = "\r\x1b[K";

// C0 controls, DEL, and C1 controls (U+0080 to U+009F, which some terminals
// act on as they do on ESC sequences); bytes that are not UTF-8 too.
bool IsUnsafe(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c >= rt::kInvalidByteBase; }

}  // namespace

ProgressLine::ProgressLine(colFiles& files, Write write, int columns, Now now)
    : files_(files),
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
    const std::int32_t count = files_.Count();
    std::string text = "Searching: " + std::to_string(count) + " files found";
    if (count == 0) return text;
    const std::string name = files_.Item(count)->sPath();
    return text + ", last in " + platform::DisplayPath(name);
}

std::string TerminalSafe(std::string_view text, std::size_t columns) {
    std::string out;
    std::size_t shown = 0;
    for (std::size_t pos = 0; pos < text.size() && shown < columns; ++shown) {
        const std::size_t start = pos;
        if (IsUnsafe(rt::NextCodePoint(text, pos)))
            out += '?';
        else
            out.append(text, start, pos - start);
    }
    return out;
}

}  // namespace cli
