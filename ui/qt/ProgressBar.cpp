#include "ui/qt/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

namespace {

// The widget counts in int; the bar's own state stays in float.
int ToWidget(float value) {
    constexpr float limit = static_cast<float>(std::numeric_limits<int>::max() / 2);
    return static_cast<int>(std::lround(std::clamp(value, -limit, limit)));
}

}  // namespace

ProgressBar::ProgressBar(QWidget* parent)
    : WidgetControl(new QProgressBar(parent)), throttle_(widget(), [this] { Sync(); }) {
    widget()->setTextVisible(false);
    Sync();
}

void ProgressBar::Sync() {
    widget()->setRange(ToWidget(Min()), ToWidget(Max()));
    widget()->setValue(ToWidget(static_cast<float>(Value())));
}

}  // namespace ui
