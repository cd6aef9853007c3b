// The window while the Search command holds it: busy (busy cursor, input
// dropped) from construction to destruction, and repainted as the search
// and the grid's filling report progress, at most every kRepaintInterval.
#pragma once

#include <chrono>

#include "fileclasses/colFiles.h"
#include "ui/Controls.h"

namespace ui {

class HeldWindow {
public:
    // `held` is true for the life of this object.
    HeldWindow(IForm& form, bool& held) : form_(form), held_(held) {
        held_ = true;
        form_.Busy(true);
    }
    ~HeldWindow() {
        form_.Busy(false);
        held_ = false;
    }
    HeldWindow(const HeldWindow&) = delete;
    HeldWindow& operator=(const HeldWindow&) = delete;

    // Something was refreshed: let the rest of the window paint too.
    void Progressed() {
        const auto now = std::chrono::steady_clock::now();
        if (painted_ && now - lastPaint_ < kRepaintInterval) return;
        painted_ = true;
        lastPaint_ = now;
        form_.PaintPending();
    }

private:
    IForm& form_;
    bool& held_;
    bool painted_ = false;
    std::chrono::steady_clock::time_point lastPaint_{};
};

// The progress bar as the search's sink: each refresh of it lets the
// whole window paint.
class PaintingSink : public IProgressSink {
public:
    PaintingSink(IProgressSink& bar, HeldWindow& window) : bar_(bar), window_(window) {}
    void Min(double value) override { bar_.Min(value); }
    double Value() override { return bar_.Value(); }
    void Value(double value) override { bar_.Value(value); }
    void Max(double value) override { bar_.Max(value); }
    void Refresh() override {
        bar_.Refresh();
        window_.Progressed();
    }

private:
    IProgressSink& bar_;
    HeldWindow& window_;
};

}  // namespace ui
