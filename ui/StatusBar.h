// The status bar in its simple style: one text across the whole bar.
#pragma once

#include <QStatusBar>
#include <functional>
#include <string>

#include "ui/RepaintThrottle.h"

namespace ui {

class StatusBar {
public:
    explicit StatusBar(QWidget* parent);

    QStatusBar* widget() const { return bar_; }

    // Bytes of the system code page, converted for display.
    void SimpleText(const std::string& text);
    const std::string& SimpleText() const { return text_; }
    void Refresh() { throttle_.Refresh(); }

    // Called with every text the bar is given, in order (for tests).
    void SetTextObserver(std::function<void(const std::string&)> observer) { observer_ = std::move(observer); }

private:
    void Sync();

    QStatusBar* bar_;
    std::string text_;
    std::function<void(const std::string&)> observer_;
    RepaintThrottle throttle_;
};

}  // namespace ui
