// The status bar in its simple style over a Qt status bar.
#pragma once

#include <QStatusBar>

#include "ui/qt/Controls.h"
#include "ui/qt/RepaintThrottle.h"

namespace ui {

class StatusBar : public WidgetControl<IStatusBar, QStatusBar> {
public:
    explicit StatusBar(QWidget* parent)
        : WidgetControl(new QStatusBar(parent)), throttle_(widget(), [this] { Sync(); }) {}

    void Refresh() override { throttle_.Refresh(); }

protected:
    void Changed() override { throttle_.Changed(); }

private:
    // Bytes of the system code page, converted for display.
    void Sync() { widget()->showMessage(FromLocal(SimpleText())); }

    RepaintThrottle throttle_;
};

}  // namespace ui
