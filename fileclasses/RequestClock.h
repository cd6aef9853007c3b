// How many helpers a search keeps asking the file system at once, from the
// time its recent requests took. A request answered from memory (a warm
// cache) spends its whole time on a processor and gains nothing from a
// second thread on a machine of few cores (measured slower with more); a
// request that waits on a cold disk or on a share across a network leaves
// the processor idle, and the disk or the server can answer several at
// once. So the rule compares a request's time on the clock, W, with its
// time on a processor, C: W / C requests in flight keep one processor busy
// while they wait (Little's law, at the rate one processor consumes them,
// 1 / C). Only a request that gave the processor up to wait counts so: one
// that was merely made to wait for a processor (a busy machine, or the
// helpers themselves) counts as W / C = 1, or more threads would beget more
// waiting. The rule takes the median over the last 32 requests, so that an
// odd request (the first of a folder, a thread put aside) does not swing it.
// Below a median of 2 one helper remains, as before; above it, W / C
// helpers, up to a cap. A request with no processor time on record (Win32's
// clock counts in ticks of about 16 ms) says nothing.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <span>

#include "platform/Process.h"

namespace search {

struct RequestTime {
    std::chrono::nanoseconds wall{0};  // from the call to its answer
    std::chrono::nanoseconds cpu{0};   // of which on a processor
    bool waited = true;                // gave the processor up to wait (true where nobody counts)
};

// A few dozen in flight keep a disk's queue or a share's round trips full;
// beyond, threads cost memory and descriptors for nothing.
constexpr std::size_t kMostHelpers = 32;

// The requests the rule looks at: the last so many.
constexpr std::size_t kHeld = 32;

// The helpers worth running for requests that took `recent` (1 at least).
std::size_t HelpersFor(std::span<const RequestTime> recent, std::size_t most = kMostHelpers);

// The times of the last requests, recorded by whichever thread asked, and
// the helpers they call for.
class RequestClock {
public:
    struct Start {
        std::chrono::steady_clock::time_point wall;
        std::optional<platform::ThreadUse> use;
    };
    // Taken on the thread that asks, before its request.
    static Start Now();
    // After the request, on the same thread.
    void Record(const Start& start);
    std::size_t Wanted() const { return wanted_.load(std::memory_order_relaxed); }

private:
    std::mutex mutex_;
    std::array<RequestTime, kHeld> recent_{};
    std::size_t recorded_ = 0;
    std::atomic<std::size_t> wanted_{1};
};

}  // namespace search
