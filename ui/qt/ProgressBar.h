// The progress bar over a Qt progress bar; the value rules are IProgressBar's.
#pragma once

#include <QProgressBar>

#include "ui/qt/Controls.h"
#include "ui/qt/RepaintThrottle.h"

namespace ui {

class ProgressBar : public WidgetControl<IProgressBar, QProgressBar> {
public:
    explicit ProgressBar(QWidget* parent);

    void Refresh() override { throttle_.Refresh(); }

protected:
    void Changed() override { throttle_.Changed(); }

private:
    void Sync();

    RepaintThrottle throttle_;
};

}  // namespace ui
