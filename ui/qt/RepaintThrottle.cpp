#include "ui/qt/RepaintThrottle.h"

#include <QTimer>
#include <utility>

namespace ui {

RepaintThrottle::RepaintThrottle(QWidget* widget, std::function<void()> sync, Clock clock)
    : widget_(widget), sync_(std::move(sync)), clock_(std::move(clock)) {}

void RepaintThrottle::Changed() {
    if (pending_ || widget_ == nullptr) return;
    pending_ = true;
    // One queued sync however many changes come before the loop runs again.
    // A Refresh that painted in between has shown the state already: a
    // second paint of the same state would only cost.
    QTimer::singleShot(0, &context_, [this] {
        if (!pending_) return;
        Sync();
        if (widget_ != nullptr) widget_->update();
    });
}

void RepaintThrottle::Refresh() {
    if (widget_ == nullptr) return;
    const auto now = clock_();
    if (painted_ && now - lastPaint_ < kInterval) {
        Changed();
        return;
    }
    Sync();
    widget_->repaint();
    lastPaint_ = now;
    painted_ = true;
}

void RepaintThrottle::Sync() {
    pending_ = false;
    sync_();
}

}  // namespace ui
