// The grid's rows asked ahead: each once, taken in order, never more than a
// window ahead, errors at their own row, and helpers sized by what rows cost.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "ui/RowsAhead.h"

namespace {

using namespace std::chrono_literals;
using ui::AskTimes;
using ui::HelpersWanted;
using ui::RowsAhead;
using ui::RowValues;

// Counts how often each row is asked; row r answers size r.
struct CountingAsk {
    explicit CountingAsk(std::int32_t count) : times(new std::atomic<int>[static_cast<std::size_t>(count) + 1]{}) {}
    RowValues operator()(std::int32_t row) const {
        times[static_cast<std::size_t>(row)].fetch_add(1);
        asked.fetch_add(1);
        if (row % 7 == 0) std::this_thread::sleep_for(50us);  // some rows wait on the "disk"
        return RowValues{row, row + 0.5, row + 0.25, std::to_string(row)};
    }
    std::shared_ptr<std::atomic<int>[]> times;
    mutable std::atomic<int> asked{0};
};

TEST(RowsAhead, EachRowIsAskedOnceAndTakenInOrder) {
    constexpr std::int32_t kRows = 2000;
    for (const std::size_t helpers : {std::size_t{0}, std::size_t{1}, std::size_t{8}}) {
        SCOPED_TRACE(helpers);
        CountingAsk ask(kRows);
        {
            RowsAhead rows(kRows, [&ask](std::int32_t row) { return ask(row); }, helpers);
            for (std::int32_t row = 1; row <= kRows; ++row) {
                const RowValues values = rows.Take(row);
                ASSERT_EQ(values.size, row);
                ASSERT_EQ(values.modified, row + 0.5);
                ASSERT_EQ(values.created, row + 0.25);
                ASSERT_EQ(values.path, std::to_string(row));
            }
            EXPECT_LE(rows.Helpers(), helpers);
        }
        for (std::int32_t row = 1; row <= kRows; ++row) EXPECT_EQ(ask.times[static_cast<std::size_t>(row)], 1) << row;
    }
}

// While the taker dwells on a row the helpers ask no more than the window
// ahead of it, and leaving with rows untaken stops them.
TEST(RowsAhead, AsksNoMoreThanTheWindowAhead) {
    constexpr std::int32_t kRows = 5000;
    CountingAsk ask(kRows);
    RowsAhead rows(kRows, [&ask](std::int32_t row) { return ask(row); }, 4);
    rows.Take(1);
    const int expected = 1 + RowsAhead::kAhead;
    for (int wait = 0; wait < 1000 && ask.asked < expected; ++wait) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(ask.asked, expected);
    for (std::int32_t row = 2; row <= 100; ++row) ASSERT_EQ(rows.Take(row).size, row);
}

TEST(RowsAhead, WhatAskingThrowsReachesTheTakerOfThatRow) {
    for (const std::int32_t failing : {1, 5}) {
        SCOPED_TRACE(failing);
        RowsAhead rows(10, [failing](std::int32_t row) {
            if (row == failing) throw std::runtime_error("unreadable");
            return RowValues{row, 0, 0, {}};
        });
        for (std::int32_t row = 1; row <= 10; ++row) {
            if (row == failing)
                EXPECT_THROW(rows.Take(row), std::runtime_error);
            else
                EXPECT_EQ(rows.Take(row).size, row);
        }
    }
}

// Rows that wait on a slow device get many helpers; a row or two, none.
TEST(RowsAhead, SlowRowsGetMoreHelpers) {
    RowsAhead slow(600, [](std::int32_t row) {
        std::this_thread::sleep_for(2ms);
        return RowValues{row, 0, 0, {}};
    }, 16);
    for (std::int32_t row = 1; row <= 600; ++row) slow.Take(row);
    EXPECT_GT(slow.Helpers(), 4u);

    RowsAhead single(1, [](std::int32_t row) { return RowValues{row, 0, 0, {}}; });
    EXPECT_EQ(single.Take(1).size, 1);
    EXPECT_EQ(single.Helpers(), 0u);
}

TEST(RowsAhead, HelpersWantedFollowsWhatRowsCost) {
    // Where waits are not counted, the share of processor time tells.
    const AskTimes busy{1000us, 900us, 10};  // rows that keep a processor busy
    const AskTimes waiting{80ms, 1ms, 10};   // rows that wait on a device
    struct Case {
        const char* what;
        AskTimes uncrowded;
        std::chrono::nanoseconds takerPerRow;
        unsigned processors;
        std::size_t wanted;
    };
    const Case cases[] = {
        {"nothing measured yet", {}, 10us, 8, 1},
        {"rows faster than the taker", {100us, 100us, 10}, 20us, 8, 1},
        {"busy rows: the processors beside the taker", busy, 10us, 4, 3},
        {"busy rows on a single processor", busy, 10us, 1, 1},
        {"waiting rows: latency over the taker's pace", waiting, 1ms, 2, 8},
        {"rows whose helpers waited every row, counted", {80ms, 70ms, 10, 10}, 1ms, 2, 8},
        {"slow rows that seldom waited: held up by other programs", {80ms, 1ms, 10, 1}, 1ms, 2, 1},
        {"and never beyond the cap", {800ms, 1ms, 10}, 10us, 2, 64},
        {"a taker that takes no time", waiting, 0ns, 2, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HelpersWanted(c.uncrowded, c.takerPerRow, c.processors, 64), c.wanted);
    }
}

}  // namespace
