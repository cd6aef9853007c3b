// The controls of the search window as its logic sees them, one small
// interface per kind of control. Positions and sizes are in twips within the
// control's holder; texts are system-code-page bytes. Each front end (ui/qt,
// ui/win32) implements them over its own controls.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "fileclasses/colFiles.h"
#include "ui/ListItems.h"

namespace ui {

// Bars that show how far a search is repaint at most this often, about as
// often as a screen can show: a search that refreshes them for every file
// must not spend its time painting.
inline constexpr std::chrono::milliseconds kRepaintInterval{16};

struct TwipsRect {
    float left = 0, top = 0, width = 0, height = 0;
    float Bottom() const { return top + height; }
};

// A negative width or height is taken as 0, as a control placed by a
// formula that runs short of room must still be placed.
inline TwipsRect WithoutNegativeSize(TwipsRect at) {
    at.width = std::max(at.width, 0.0F);
    at.height = std::max(at.height, 0.0F);
    return at;
}

class IControl {
public:
    virtual ~IControl() = default;
    virtual TwipsRect Bounds() const = 0;
    virtual void Move(float left, float top, float width, float height) = 0;
};

class ILabel : public IControl {
public:
    virtual void Caption(const std::string& text) = 0;
};

class ITextBox : public IControl {
public:
    virtual std::string Text() const = 0;
    // As if the user had typed it.
    virtual void Text(const std::string& text) = 0;
};

class ICheckBox : public IControl {
public:
    // True when ticked.
    virtual bool Value() const = 0;
};

class IPictureBox : public IControl {
public:
    // A colour of the form 0x00BBGGRR.
    virtual void BackColor(std::uint32_t bgr) = 0;
};

enum class ColumnAlignment { Left, Right };

// A list view in report mode.
class IListView : public IControl {
public:
    virtual void AddColumn(const std::string& key, const std::string& header, float widthTwips,
                           ColumnAlignment alignment) = 0;
    virtual ListItemCollection& ListItems() = 0;
};

class InvalidPropertyValue : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The progress bar: Min, Max and Value as single-precision numbers. A value
// outside the range, or a range with no room, is refused with an exception,
// as the control this stands for does; the file collection's guard then
// skips that step. The rules live here; a front end shows the state.
class IProgressBar : public IControl, public IProgressSink {
public:
    float Min() const { return min_; }
    float Max() const { return max_; }

    // IProgressSink. Changing the range keeps the value inside it.
    void Min(double value) override;
    void Max(double value) override;
    double Value() override { return value_; }
    void Value(double value) override;

protected:
    // The state changed: show it when the front end next paints.
    virtual void Changed() = 0;

private:
    float min_ = 0;
    float max_ = 100;
    float value_ = 0;
};

// The status bar in its simple style: one text across the whole bar.
class IStatusBar : public IControl {
public:
    void SimpleText(const std::string& text) {
        text_ = text;
        if (observer_) observer_(text_);
        Changed();
    }
    const std::string& SimpleText() const { return text_; }
    // Shows the text now.
    virtual void Refresh() = 0;

    // What the bar says when the mouse rests on it; empty for nothing.
    void ToolTipText(const std::string& text) {
        tip_ = text;
        ShowToolTip();
    }
    const std::string& ToolTipText() const { return tip_; }
    // What the mouse resting on the bar shows: the bar's text whole when the
    // bar cuts it (a narrow window, a long message), above the tooltip text
    // of its own; empty for nothing.
    std::string ToolTipShown(bool textCut) const {
        if (!textCut || text_.empty()) return tip_;
        return tip_.empty() ? text_ : text_ + "\n" + tip_;
    }

    // Called with every text the bar is given, in order (for tests).
    void SetTextObserver(std::function<void(const std::string&)> observer) { observer_ = std::move(observer); }

protected:
    // The text changed: show it when the front end next paints.
    virtual void Changed() = 0;
    virtual void ShowToolTip() = 0;

private:
    std::string text_;
    std::string tip_;
    std::function<void(const std::string&)> observer_;
};

// The window itself: its inner area and its caption, and how it behaves
// while the Search command holds it.
class IForm {
public:
    virtual ~IForm() = default;
    virtual float ScaleWidth() const = 0;
    virtual float ScaleHeight() const = 0;
    virtual void Caption(const std::string& text) = 0;

    // From true to false the window is held: it shows the busy cursor and
    // every mouse click and key that reaches it is dropped, never handled
    // later. Setting false drops what is still waiting first.
    virtual void Busy(bool busy) = 0;
    // While held: repaints whatever needs it, handling nothing else.
    virtual void PaintPending() = 0;
};

}  // namespace ui
