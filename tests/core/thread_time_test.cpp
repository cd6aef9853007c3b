// The calling thread's use of the system: its processor time grows while it
// works and stands still while it sleeps, and where the system counts them
// a sleep is a wait. That is what tells the grid's helpers whether a row
// waits on a device or keeps a processor busy.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Process.h"

namespace {

using namespace std::chrono_literals;

TEST(ThreadUsage, ProcessorTimeGrowsWithWorkAndASleepIsAWait) {
    const auto start = platform::ThreadUsageNow();
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    volatile unsigned sink = 0;
    while (platform::ThreadUsageNow().cpu - start.cpu < 50ms && std::chrono::steady_clock::now() < deadline)
        for (int i = 0; i < 100000; ++i) sink = sink + static_cast<unsigned>(i);
    const auto worked = platform::ThreadUsageNow();
    EXPECT_GE(worked.cpu - start.cpu, 50ms);
    std::this_thread::sleep_for(300ms);
    const auto slept = platform::ThreadUsageNow();
    EXPECT_LT(slept.cpu - worked.cpu, 100ms);
#ifdef _WIN32
    EXPECT_EQ(slept.waits, -1);
#else
    EXPECT_GT(slept.waits, worked.waits);
#endif
}

}  // namespace
