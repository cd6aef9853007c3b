#include "cli/Progress.h"

#include "cli/Formats.h"
#include "platform/HostPaths.h"

namespace cli {

namespace {

constexpr std::string_view kEraseLine = "\r\x1b[K";

// U+0080 to U+009F: some terminals act on them as they do on ESC sequences.
bool IsC1Control(std::string_view text, std::size_t pos) {
    return static_cast<unsigned char>(text[pos]) == 0xC2 && pos + 1 < text.size() &&
           static_cast<unsigned char>(text[pos + 1]) < 0xA0;
}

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
    return text + ", last in " + platform::ToHostPath(name).value_or(name);
}

std::string TerminalSafe(std::string_view text, std::size_t columns) {
    std::string out;
    std::size_t shown = 0;
    for (std::size_t pos = 0; pos < text.size() && shown < columns; ++shown) {
        const auto c = static_cast<unsigned char>(text[pos]);
        const std::size_t length = Utf8SequenceLength(text, pos);
        if (length == 0 || c < 0x20 || c == 0x7F || IsC1Control(text, pos))
            out += '?';
        else
            out.append(text, pos, length);
        pos += length == 0 ? 1 : length;
    }
    return out;
}

}  // namespace cli
