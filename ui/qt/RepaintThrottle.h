// Repaints a control at once when its owner asks, but no more often than a
// screen can show (about 60 times a second): a search that refreshes the
// bars for every file must not spend its time painting. A refresh that comes
// too soon is left to the next paint of the event loop, so the last state is
// always shown.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <functional>

#include "ui/Controls.h"

namespace ui {

class RepaintThrottle {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds kInterval = kRepaintInterval;

    // sync copies the owner's state into the widget before it is painted.
    RepaintThrottle(QWidget* widget, std::function<void()> sync, Clock clock = std::chrono::steady_clock::now);

    // The owner's state changed: show it when the event loop next runs.
    void Changed();
    // Show the state now, unless the last repaint was under kInterval ago.
    void Refresh();

private:
    void Sync();

    QPointer<QWidget> widget_;
    // Context of the queued sync: it goes with this object, so a sync still
    // queued then is dropped.
    QObject context_;
    std::function<void()> sync_;
    Clock clock_;
    std::chrono::steady_clock::time_point lastPaint_{};
    bool painted_ = false;
    bool pending_ = false;
};

}  // namespace ui
