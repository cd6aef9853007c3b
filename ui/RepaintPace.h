// When a control refreshed for every file may paint again: no sooner than a
// screen can show (kRepaintInterval after the last paint began), and no
// sooner than keeps its painting to a small share of the time (the last
// paint's length, kPaintShare - 1 times over, after it ended). Where a
// paint is cheap the interval rules; where it is dear (under a
// compatibility layer each of the two bars took 1.3-4 ms to paint) the
// interval alone left a third of a grid load to painting, and a paint of
// both bars to every row slower than it.
#pragma once

#include <algorithm>
#include <chrono>

#include "ui/Controls.h"

namespace ui {

class RepaintPace {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    // Painting takes at most one part in this many of the time: the
    // status and the progress bar each, so a tenth for the two.
    static constexpr int kPaintShare = 20;

    // Whether a paint may come now; the first always may.
    bool Due(TimePoint now) const { return !painted_ || now >= next_; }
    // A paint ran from `began` to `ended`.
    void Painted(TimePoint began, TimePoint ended) {
        painted_ = true;
        const auto length = std::max(ended - began, TimePoint::duration::zero());
        next_ = std::max(began + kRepaintInterval, ended + length * (kPaintShare - 1));
    }

private:
    bool painted_ = false;
    TimePoint next_{};
};

}  // namespace ui
