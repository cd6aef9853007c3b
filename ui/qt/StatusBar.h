// The status bar in its simple style over a Qt status bar. Its tooltip
// shows the text whole where the bar cuts it, and the lines of its own
// tooltip text each on one line, as wide as they are.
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
    // A new width may cut the text, or show it whole.
    void Move(float left, float top, float width, float height) override;
    // Whether the bar cuts the text it shows.
    bool TextCut() const;

protected:
    void Changed() override { throttle_.Changed(); }
    void ShowToolTip() override { UpdateToolTip(); }

private:
    void Sync();
    void UpdateToolTip();

    RepaintThrottle throttle_;
};

// Rich text that keeps each line of a plain text on one line, its blanks as
// they are, and reads nothing in it as markup: a folder's name may hold "<".
QString PlainLines(const QString& text);

}  // namespace ui
