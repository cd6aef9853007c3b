// The progress bar as the window and the file collection use it: Min, Max
// and Value as single-precision numbers, and Refresh. A value outside the
// range, or a range with no room, is refused with an exception, as the
// control this stands for does; the collection's guard then skips that step.
#pragma once

#include <QProgressBar>
#include <stdexcept>

#include "fileclasses/colFiles.h"
#include "ui/RepaintThrottle.h"

namespace ui {

class InvalidPropertyValue : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class ProgressBar : public IProgressSink {
public:
    explicit ProgressBar(QWidget* parent);

    QProgressBar* widget() const { return bar_; }

    float Min() const { return min_; }
    float Max() const { return max_; }

    // IProgressSink. Changing the range keeps the value inside it.
    void Min(double value) override;
    void Max(double value) override;
    double Value() override { return value_; }
    void Value(double value) override;
    void Refresh() override { throttle_.Refresh(); }

private:
    void Sync();

    QProgressBar* bar_;
    float min_ = 0;
    float max_ = 100;
    float value_ = 0;
    RepaintThrottle throttle_;
};

}  // namespace ui
