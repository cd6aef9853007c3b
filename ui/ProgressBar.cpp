#include "ui/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace ui {

namespace {

// The widget counts in int; the bar's own state stays in float.
int ToWidget(float value) {
    constexpr float limit = static_cast<float>(std::numeric_limits<int>::max() / 2);
    return static_cast<int>(std::lround(std::clamp(value, -limit, limit)));
}

float Checked(double value) {
    const auto single = static_cast<float>(value);
    if (!std::isfinite(single)) throw InvalidPropertyValue("Invalid property value: " + std::to_string(value));
    return single;
}

}  // namespace

ProgressBar::ProgressBar(QWidget* parent)
    : bar_(new QProgressBar(parent)), throttle_(bar_, [this] { Sync(); }) {
    bar_->setTextVisible(false);
    Sync();
}

void ProgressBar::Min(double value) {
    const float single = Checked(value);
    if (single >= max_) throw InvalidPropertyValue("Invalid property value: Min " + std::to_string(value));
    min_ = single;
    value_ = std::max(value_, min_);
    throttle_.Changed();
}

void ProgressBar::Max(double value) {
    const float single = Checked(value);
    if (single <= min_) throw InvalidPropertyValue("Invalid property value: Max " + std::to_string(value));
    max_ = single;
    value_ = std::min(value_, max_);
    throttle_.Changed();
}

void ProgressBar::Value(double value) {
    const float single = Checked(value);
    if (single < min_ || single > max_)
        throw InvalidPropertyValue("Invalid property value: Value " + std::to_string(value));
    value_ = single;
    throttle_.Changed();
}

void ProgressBar::Sync() {
    bar_->setRange(ToWidget(min_), ToWidget(max_));
    bar_->setValue(ToWidget(value_));
}

}  // namespace ui
