// The live progress line of tarnwick-find on a terminal: files found so far
// and where the last one was found. It appears only when a search takes
// more than half a second, is redrawn at most ten times a second, and is
// erased when the search ends, so that it never mixes with the listing.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "cli/SafeText.h"
#include "fileclasses/colFiles.h"

namespace cli {

// Where a search stands, as the progress line shows it.
struct SearchStatus {
    std::int32_t found = 0;
    std::string lastFolder;  // host text of the folder of the last file found
};

class ProgressLine : public IProgressSink {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using Write = std::function<void(std::string_view)>;

    // Reads the running count and the last folder from `status`; draws
    // through `write` lines of at most `columns` characters. With `escapes`
    // each drawing erases the line with "\r\x1b[K"; without (a console that
    // takes no escape sequences) it goes back with "\r" and writes blanks
    // over the rest of the line.
    ProgressLine(const SearchStatus& status, Write write, int columns, Now now = Clock::now, bool escapes = true);

    void Min(double) override {}
    double Value() override { return value_; }
    void Value(double value) override { value_ = value; }
    // Set as each folder is entered: a search that matches little for a long
    // while still shows that it goes on.
    void Max(double) override { Refresh(); }
    void Refresh() override;

    // Erases the line if it was drawn.
    void Finish();

    static constexpr auto kDelay = std::chrono::milliseconds(500);
    static constexpr auto kInterval = std::chrono::milliseconds(100);

private:
    std::string Text();

    const SearchStatus& status_;
    Write write_;
    std::size_t columns_;
    Now now_;
    Clock::time_point start_;
    Clock::time_point lastDraw_;
    bool escapes_;
    bool drawn_ = false;
    double value_ = 0;
};

}  // namespace cli
