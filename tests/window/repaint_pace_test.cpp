// When a bar refreshed for every file may paint again: as often as a screen
// shows where painting is cheap, and never more than a twentieth of the
// time where it is dear.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ui/RepaintPace.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;

const Clock::time_point kStart = Clock::time_point{} + 1h;

TEST(RepaintPace, TheFirstPaintAtOnceThenAfterTheIntervalOrTheDearPaintsShare) {
    EXPECT_TRUE(ui::RepaintPace{}.Due(kStart));
    struct Case {
        Micros length;  // of the paint that began at kStart
        Micros again;   // from kStart: the first moment another may begin
    };
    const Case cases[] = {
        {0us, 16ms},     // cheap: the screen's pace
        {500us, 16ms},   // 0.5 ms painted, 9.5 ms after it: within the interval
        {1ms, 20ms},     // the paint, then nineteen times as long
        {7ms, 140ms},
        {50ms, 1000ms},
        {-5ms, 16ms},    // a clock that went back counts as no time
    };
    for (const Case& c : cases) {
        ui::RepaintPace pace;
        pace.Painted(kStart, kStart + c.length);
        const std::string which = std::to_string(c.length.count()) + " us paint";
        EXPECT_FALSE(pace.Due(kStart + c.again - 1us)) << which;
        EXPECT_TRUE(pace.Due(kStart + c.again)) << which;
    }
}

// A refresh every millisecond for ten seconds, each paint taking `length`:
// how many paints, and what share of the time they took (of whole rounds:
// up to the last paint's beginning).
struct Painting {
    int paints = 0;
    double share = 0;
};

Painting RefreshEveryMillisecond(Micros length) {
    ui::RepaintPace pace;
    Clock::time_point now = kStart;
    Micros painting{};
    Painting run;
    while (now < kStart + 10s) {
        if (pace.Due(now)) {
            if (now > kStart)
                run.share = std::chrono::duration<double>(painting) / std::chrono::duration<double>(now - kStart);
            pace.Painted(now, now + length);
            now += length;
            painting += length;
            ++run.paints;
        }
        now += 1ms;
    }
    return run;
}

TEST(RepaintPace, ManyRefreshesPaintAboutSixtyTimesASecondOrATwentiethOfTheTime) {
    const Painting cheap = RefreshEveryMillisecond(100us);
    EXPECT_GE(cheap.paints, 550);
    EXPECT_LE(cheap.paints, 630);

    const Painting dear = RefreshEveryMillisecond(7ms);
    EXPECT_LE(dear.share, 0.05 + 1e-9);  // 7 ms painted in each 140
    EXPECT_GE(dear.share, 0.045);       // still paints as often as that allows
}

}  // namespace
