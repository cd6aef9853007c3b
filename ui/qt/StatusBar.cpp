#include "ui/qt/StatusBar.h"

#include <QSizeGrip>
#include <algorithm>

namespace ui {

namespace {

// The room QStatusBar gives a message: 6 pixels in from the left edge, up
// to 12 short of the right one or to its size grip.
int MessageRoom(const QStatusBar& bar) {
    int right = bar.width() - 12;
    if (const auto* grip = bar.findChild<QSizeGrip*>(); grip != nullptr && grip->isVisible())
        right = std::min(right, grip->x());
    return right - 6;
}

}  // namespace

QString PlainLines(const QString& text) {
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

void StatusBar::Move(float left, float top, float width, float height) {
    WidgetControl::Move(left, top, width, height);
    UpdateToolTip();
}

bool StatusBar::TextCut() const {
    const QString shown = widget()->currentMessage();
    return !shown.isEmpty() && widget()->fontMetrics().horizontalAdvance(shown) > MessageRoom(*widget());
}

// Bytes of the system code page, converted for display.
void StatusBar::Sync() {
    widget()->showMessage(FromLocal(SimpleText()));
    UpdateToolTip();
}

void StatusBar::UpdateToolTip() {
    const QString tip = FromLocal(ToolTipShown(TextCut()));
    widget()->setToolTip(tip.isEmpty() ? tip : PlainLines(tip));
}

}  // namespace ui
