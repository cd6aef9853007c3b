// The status bar in its simple style over a Qt status bar.
#pragma once

#include <QStatusBar>
#include <QTextDocument>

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
    // As plain text: a folder's name is never read as markup.
    void ShowToolTip() override {
        const QString tip = FromLocal(ToolTipText());
        widget()->setToolTip(tip.isEmpty() ? tip : Qt::convertFromPlainText(tip, Qt::WhiteSpaceNoWrap));
    }

private:
    // Bytes of the system code page, converted for display.
    void Sync() { widget()->showMessage(FromLocal(SimpleText())); }

    RepaintThrottle throttle_;
};

}  // namespace ui
