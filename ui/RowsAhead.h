// The values of the grid's rows, asked on helper threads ahead of the row
// being loaded, so that many requests are in flight where each one waits on
// a slow disk or a share, while the window's thread takes the rows in
// order. Each row is asked once: by a helper, or by the taker itself when
// no helper has reached it yet. At most kAhead rows wait to be taken, so
// memory does not grow with the number of rows.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/DateValue.h"

namespace ui {

struct RowValues {
    std::int64_t size = 0;
    rt::Date modified = 0;
    rt::Date created = 0;
    std::string path;  // as it stands on this host, each folder in the case it has there
};

// What asking rows took, summed over recent rows.
struct AskTimes {
    std::chrono::nanoseconds wall{};  // from each row's first request to its last answer
    std::chrono::nanoseconds cpu{};   // the helpers' processor time meanwhile
    std::int64_t rows = 0;
    std::int64_t waits = -1;  // times the helpers waited meanwhile; -1 where not counted
};

// How many helpers keep the taker supplied: as many rows in flight as are
// asked in the time the taker spends on one row of its own (Little's law),
// at least one. Rows that keep a processor busy gain nothing from more
// helpers than the processors beside the taker's; only rows that wait on a
// device may have up to `cap`: those whose helpers waited at least every
// other row, or where the system does not count waits, whose wall time is
// over twice their processor time. Both are judged on rows asked
// `uncrowded`, while the helpers were no more than those processors, so
// that the helpers' own crowding counts neither as latency nor as waiting.
std::size_t HelpersWanted(const AskTimes& uncrowded, std::chrono::nanoseconds takerPerRow, unsigned processors,
                          std::size_t cap);

class RowsAhead {
public:
    using Ask = std::function<RowValues(std::int32_t row)>;
    static constexpr std::size_t kMaxHelpers = 64;
    static constexpr std::int32_t kAhead = 256;

    // Rows 1 to `count`; the first helper starts with the first row taken.
    RowsAhead(std::int32_t count, Ask ask, std::size_t maxHelpers = kMaxHelpers);
    // Stops the helpers once the rows they are asking are answered.
    ~RowsAhead();
    RowsAhead(const RowsAhead&) = delete;
    RowsAhead& operator=(const RowsAhead&) = delete;

    // The row after the last one taken; what asking it threw is thrown here.
    RowValues Take(std::int32_t row);
    // Helpers started so far.
    std::size_t Helpers() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Slot {
        std::atomic<bool> asked{false};
        RowValues values;
        std::exception_ptr error;
    };
    struct Sums {  // recent times, older ones counting less and less
        AskTimes uncrowded;  // of rows asked while the helpers were few
        std::chrono::nanoseconds takerWork{};
        std::int64_t taken = 0;
    };

    Slot& SlotOf(std::int32_t row) { return slots_[static_cast<std::size_t>(row % kAhead)]; }
    bool ClaimForTaker(std::int32_t row);
    bool AwaitAsked(std::int32_t row);
    bool AskOneAhead();
    void Answer(std::int32_t row);
    void Taken(std::int32_t row, bool helpersBehind);
    void Help();
    void Record(const AskTimes& batch);
    bool StartHelper();  // false when the system has no thread to give

    const std::int32_t count_;
    const Ask ask_;
    const std::size_t maxHelpers_;
    std::unique_ptr<Slot[]> slots_;

    mutable std::mutex mutex_;
    std::condition_variable room_;   // helpers wait for rows to claim
    std::condition_variable ready_;  // the taker waits for its row
    std::int32_t next_ = 1;          // the first row nobody has claimed
    std::int32_t taken_ = 0;
    std::int32_t takerSleepsOn_ = 0;
    std::size_t helpersAsleep_ = 0;  // for want of rows to claim
    bool stop_ = false;
    Sums sums_;
    std::vector<std::thread> helpers_;

    Clock::time_point lastReturn_{};  // the taker's alone
};

}  // namespace ui
