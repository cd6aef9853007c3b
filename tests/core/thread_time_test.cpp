// The calling thread's processor time: it grows while the thread works and
// stands still while it sleeps, which is what tells the grid's helpers
// whether a row waits on a device or keeps a processor busy.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Process.h"

namespace {

using namespace std::chrono_literals;

TEST(ThreadCpuTime, GrowsWithWorkNotWithSleep) {
    const auto start = platform::ThreadCpuTime();
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    volatile unsigned sink = 0;
    while (platform::ThreadCpuTime() - start < 50ms && std::chrono::steady_clock::now() < deadline)
        for (int i = 0; i < 100000; ++i) sink = sink + static_cast<unsigned>(i);
    const auto worked = platform::ThreadCpuTime();
    EXPECT_GE(worked - start, 50ms);
    std::this_thread::sleep_for(300ms);
    EXPECT_LT(platform::ThreadCpuTime() - worked, 100ms);
}

}  // namespace
