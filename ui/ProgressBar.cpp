// The progress bar's value rules, the same under every front end.
#include <cmath>
#include <string>

#include "ui/Controls.h"

namespace ui {

namespace {

float Checked(double value) {
    const auto single = static_cast<float>(value);
    if (!std::isfinite(single)) throw InvalidPropertyValue("Invalid property value: " + std::to_string(value));
    return single;
}

}  // namespace

void IProgressBar::Min(double value) {
    const float single = Checked(value);
    if (single >= max_) throw InvalidPropertyValue("Invalid property value: Min " + std::to_string(value));
    min_ = single;
    value_ = std::max(value_, min_);
    Changed();
}

void IProgressBar::Max(double value) {
    const float single = Checked(value);
    if (single <= min_) throw InvalidPropertyValue("Invalid property value: Max " + std::to_string(value));
    max_ = single;
    value_ = std::min(value_, max_);
    Changed();
}

void IProgressBar::Value(double value) {
    const float single = Checked(value);
    if (single < min_ || single > max_)
        throw InvalidPropertyValue("Invalid property value: Value " + std::to_string(value));
    value_ = single;
    Changed();
}

}  // namespace ui
