// The helper threads of one search. They ask the file system what the
// search will need next (listings of the folders it enters next, facts of
// the files whose rows come next) while the search thread works on and
// decides, alone, what is written and in which order. Their number follows
// the time requests take (fileclasses/RequestClock.h): one while requests
// are answered from memory, more while they wait on a disk or a network.
//
// No thread starts before the first work is handed out, so a search that
// finishes first costs none; helpers beyond the wanted number sleep.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "fileclasses/RequestClock.h"

namespace search {

class WalkPool {
public:
    // What the helpers do, asked in the order served.
    class Work {
    public:
        virtual ~Work() = default;
        // Does one piece of work; false when none waits.
        virtual bool Help() = 0;
    };

    // `fixed` helpers whatever the requests take, or 0: as many as they call for.
    explicit WalkPool(std::size_t fixed = 0);
    ~WalkPool();  // stops the helpers once each is done with its piece
    WalkPool(const WalkPool&) = delete;
    WalkPool& operator=(const WalkPool&) = delete;

    // Before the first Wake.
    void Serve(Work& work) { works_.push_back(&work); }
    // There is new work: helpers start, and one (or every one) wakes.
    void Wake(bool everyOne = false);
    // The helpers the clock calls for, started if work was handed out;
    // called by the search thread.
    void Resize();
    std::size_t Wanted() const { return target_.load(std::memory_order_relaxed); }
    RequestClock& Clock() { return clock_; }
    const std::atomic<bool>& Stopping() const { return stop_; }

private:
    void Run(std::size_t index);
    void StartUpTo(std::size_t count);

    const std::size_t fixed_;
    RequestClock clock_;
    std::vector<Work*> works_;
    std::mutex mutex_;
    std::condition_variable wake_;    // helpers within the wanted number
    std::condition_variable parked_;  // those beyond it
    std::uint64_t handedOut_ = 0;     // counts the Wake calls
    std::atomic<std::size_t> target_;
    std::atomic<bool> stop_{false};
    std::vector<std::thread> helpers_;  // touched by the search thread only
};

}  // namespace search
