// The window's controls over the system's own: EDIT, BUTTON, STATIC, the
// common controls' list view, progress bar and status bar, and a holder
// window of ours for the title strip and the search panel. Each adapter
// holds its control's window (destroyed with its parent) and places it in
// twips within the parent's client area, at the parent's resolution.
#pragma once

#include "platform/win32/System.h"

#include <commctrl.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "ui/Controls.h"
#include "ui/RepaintPace.h"
#include "ui/win32/ToolTip.h"

namespace ui::win32 {

// Messages the search window handles for its controls.
inline constexpr UINT kRunLater = WM_APP + 1;  // lParam: the Deferred to run

// Work a control leaves for the message loop: posted once, however often
// asked for before the loop runs.
class Deferred {
public:
    explicit Deferred(HWND form) : form_(form) {}
    virtual ~Deferred() = default;
    void Post();
    void Run() {
        posted_ = false;
        RunLater();
    }

protected:
    virtual void RunLater() = 0;

private:
    HWND form_;
    bool posted_ = false;
};

// Every class of the common controls the window and its tests make: the
// list view and its header, the progress bar, the status bar and its tips,
// the standard controls as version 6 draws them, and the extended combo box.
inline constexpr DWORD kControlClasses =
    ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES | ICC_USEREX_CLASSES;
void RegisterControlClasses();

// The resolution a window is laid out at: the one its top-level window was
// last told of (WM_DPICHANGED), else the system's for it.
UINT DpiOf(HWND window);
// Records the resolution of a top-level window; 0 forgets it.
void SetWindowDpi(HWND window, UINT dpi);
double TwipsPerPixelOf(HWND window);
// The design's font at the window's resolution.
HFONT MakeFont(HWND window, double pointSize);
// Places a control at twips within its parent, at the parent's resolution.
void Place(HWND control, const TwipsRect& at);

// A child window of the given class at twips within `parent`.
HWND MakeControl(HWND parent, const char* className, const char* text, DWORD style, const TwipsRect& at,
                 int id = 0, DWORD exStyle = 0);

template <typename Interface>
class WindowControl : public Interface {
public:
    explicit WindowControl(HWND window) : window_(window) {}
    HWND hWnd() const { return window_; }

    TwipsRect Bounds() const override;
    void Move(float left, float top, float width, float height) override;

private:
    HWND window_;
};

class Label : public WindowControl<ILabel> {
public:
    using WindowControl::WindowControl;
    void Caption(const std::string& text) override { SetWindowTextA(hWnd(), text.c_str()); }
};

class TextBox : public WindowControl<ITextBox> {
public:
    using WindowControl::WindowControl;
    std::string Text() const override;
    void Text(const std::string& text) override { SetWindowTextA(hWnd(), text.c_str()); }
};

class CheckBox : public WindowControl<ICheckBox> {
public:
    using WindowControl::WindowControl;
    bool Value() const override { return SendMessageA(hWnd(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
};

// A holder of other controls: our own window class, which passes its
// controls' notices on to the window that holds it. With a back colour it
// shows its labels in white on that colour.
class PictureBox : public WindowControl<IPictureBox> {
public:
    PictureBox(HWND parent, const TwipsRect& at, DWORD exStyle = 0);
    ~PictureBox() override;
    PictureBox(const PictureBox&) = delete;
    PictureBox& operator=(const PictureBox&) = delete;
    void BackColor(std::uint32_t bgr) override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HBRUSH brush_ = nullptr;
};

// Repaints a bar at once when its owner asks, but no more often than
// RepaintPace allows; a refresh that comes too soon, or a change with no
// refresh, is shown when the message loop runs, so the last state always is.
class BarPainter : public Deferred {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    BarPainter(HWND form, HWND bar, Clock clock) : Deferred(form), bar_(bar), clock_(std::move(clock)) {}
    void Changed() { Post(); }
    void Refresh();

protected:
    // The bar's state into its control, as a refresh shows it.
    virtual void Show() { Sync(); }
    // All of it, when the message loop runs.
    virtual void Sync() = 0;
    void RunLater() override { Sync(); }

private:
    HWND bar_;
    Clock clock_;
    RepaintPace pace_;
};

// A bar of the common controls, shown through a BarPainter.
template <typename Interface>
class PaintedBar : public WindowControl<Interface>, protected BarPainter {
public:
    PaintedBar(HWND form, HWND bar, Clock clock)
        : WindowControl<Interface>(bar), BarPainter(form, bar, std::move(clock)) {}
    void Refresh() override { BarPainter::Refresh(); }

protected:
    void Changed() override { BarPainter::Changed(); }
};

class ProgressBar : public PaintedBar<IProgressBar> {
public:
    explicit ProgressBar(HWND form, const TwipsRect& at, Clock clock = std::chrono::steady_clock::now);

private:
    void Sync() override;
};

// Its tooltip shows the text whole where the bar cuts it, above the
// tooltip text of its own.
class StatusBar : public PaintedBar<IStatusBar> {
public:
    explicit StatusBar(HWND form, const TwipsRect& at, Clock clock = std::chrono::steady_clock::now);
    // The text its tooltip shows.
    std::string ShownToolTip() const { return tip_.Text(); }
    // The width up to which its tooltip breaks no line (for tests).
    int ToolTipMaxWidth() const { return tip_.MaxWidth(); }
    // A new width may cut the text, or show it whole.
    void Move(float left, float top, float width, float height) override;
    // Whether the bar cuts the text it shows, at its font.
    bool TextCut() const;

protected:
    void ShowToolTip() override { UpdateToolTip(); }

private:
    // A refresh shows the text only: the tooltip, which measures it, is
    // brought up to date when the message loop runs, before any mouse
    // could rest on the bar (a held window drops the mouse's messages).
    void Show() override;
    void Sync() override;
    void UpdateToolTip() { tip_.Text(ToolTipShown(TextCut())); }

    ToolTip tip_{hWnd()};
};

}  // namespace ui::win32
