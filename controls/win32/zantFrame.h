// zantFrame over Win32: a child window of our own class that holds other
// controls like any window and paints the frame's edge in WM_PAINT with the
// system's DrawEdge; what it paints and saves is controls::FrameLogic's.
#pragma once

#include "platform/win32/System.h"

#include <exception>
#include <functional>
#include <string>

#include "controls/FrameLogic.h"

namespace controls {

// A device context: the system's, valid while the frame paints.
struct DeviceContext {
    ::HDC hdc;
};

}  // namespace controls

class zantFrame : public controls::FrameLogic,
                  private controls::IScreen,
                  private controls::IEdgeDrawer,
                  private controls::IHostSite {
public:
    static constexpr const char* kClassName = "zantFrame";

    // Creates the frame's window on `parent`, etched, one pixel wide, on all
    // four sides; pixels within the parent's client area.
    zantFrame(HWND parent, int x, int y, int width, int height);
    ~zantFrame() override;
    zantFrame(const zantFrame&) = delete;
    zantFrame& operator=(const zantFrame&) = delete;

    HWND hWnd() const { return hwnd_; }

    // Called on every resize notification and every change notice.
    std::function<void()> onResize;
    std::function<void(const std::string&)> onPropertyChanged;

    // The frame behind one of its windows; null for any other window.
    static zantFrame* FromWindow(HWND window);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void Paint();

    // FrameLogic
    void RaiseResize() override;
    controls::HostEntry Self() override { return hwnd_; }
    FrameLogic* ViewAsFrame(controls::HostEntry entry) override;

    // The window's surface: Cls and hDC work while the frame paints and
    // raise otherwise; Refresh repaints at once and raises an error of that
    // paint.
    class Surface : public controls::ISurface {
    public:
        explicit Surface(zantFrame& frame) : frame_(frame) {}
        float ScaleWidth() override;
        float ScaleHeight() override;
        void Cls() override;
        controls::HDC hDC() override;
        void Refresh() override;

    private:
        zantFrame& frame_;
    };
    // IScreen: the window's own resolution, per monitor.
    float TwipsPerPixelX() override;
    float TwipsPerPixelY() override { return TwipsPerPixelX(); }
    // IEdgeDrawer: the system's DrawEdge.
    api::BOOL DrawEdge(controls::HDC hdc, api::RECT* qrc, std::uint32_t edge, std::uint32_t grfFlags) override;
    // IHostSite: the parent window's child windows in the order they were made.
    std::int32_t ParentControlsCount() override;
    controls::HostEntry ParentControls(std::int32_t position) override;
    void PropertyChanged(const std::string& name) override;

    HWND hwnd_ = nullptr;
    Surface surface_{*this};
    controls::DeviceContext context_{nullptr};
    std::exception_ptr paintError_;
};
