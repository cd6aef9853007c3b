// Holds a window's input while a long command runs on the window's thread:
// the busy cursor shows, the window's events are processed so it repaints,
// and every mouse click, key, wheel turn, touch, drop or close that arrives
// meanwhile is dropped, never handled afterwards. (Qt's
// ExcludeUserInputEvents only defers such events until the command ends.)
#pragma once

#include <QObject>

namespace ui {

class InputHold : public QObject {
public:
    void Begin();
    // Processes what is waiting: paints happen, input is dropped.
    void Paint();
    // Drops what is still waiting, then lets input through again.
    void End();
    bool Holding() const { return holding_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool holding_ = false;
};

}  // namespace ui
