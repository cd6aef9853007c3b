// A recording stand-in for everything under the frame control: surface,
// screen, DrawEdge and host link all write into one call log, so tests see
// what was called in which order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/FrameLogic.h"
#ifdef _WIN32
#include "controls/win32/zantFrame.h"
#else
#include "controls/qt/zantFrame.h"
#endif

namespace frametest {

// The frame's logic alone, for tests that put a whole platform under it.
class LogicFrame : public controls::FrameLogic {
public:
    LogicFrame() { UserControl_InitProperties(); }

protected:
    void RaiseResize() override {}
    controls::HostEntry Self() override { return this; }
    controls::FrameLogic* ViewAsFrame(controls::HostEntry entry) override { return static_cast<LogicFrame*>(entry); }
};

struct Draw {
    controls::HDC dc;
    api::RECT rect;
    std::uint32_t edge;
    std::uint32_t flags;
};

class FakePlatform : public controls::ISurface,
                     public controls::IScreen,
                     public controls::IEdgeDrawer,
                     public controls::IHostSite {
public:
    // Installs itself under `frame`; Refresh then paints that frame at once.
    explicit FakePlatform(controls::FrameLogic& frame) : frame_(frame) {
        frame.SetSurface(this);
        frame.SetScreen(this);
        frame.SetEdgeDrawer(this);
        frame.SetHostSite(this);
    }
    ~FakePlatform() override {
        frame_.SetSurface(nullptr);
        frame_.SetScreen(nullptr);
        frame_.SetEdgeDrawer(nullptr);
        frame_.SetHostSite(nullptr);
    }

    // 60 x 40 pixels at 15 twips per pixel unless a test says otherwise.
    float scaleWidth = 900, scaleHeight = 600, twipsPerPixelX = 15, twipsPerPixelY = 15;
    // The host's control list; `noControlList` makes the host lack "Controls".
    std::vector<controls::HostEntry> controls;
    bool noControlList = false;
    // Whether Refresh paints the frame, as a live surface does.
    bool paintOnRefresh = true;
    // Runs inside each DrawEdge, after it is logged.
    std::function<void()> onDraw;

    std::vector<std::string> log;
    std::vector<Draw> draws;

    std::vector<std::int32_t> Insets() const {
        std::vector<std::int32_t> insets;
        for (const Draw& draw : draws) insets.push_back(draw.rect.left);
        return insets;
    }
    void Clear() {
        log.clear();
        draws.clear();
    }

    float ScaleWidth() override { return scaleWidth; }
    float ScaleHeight() override { return scaleHeight; }
    void Cls() override { log.push_back("Cls"); }
    controls::HDC hDC() override {
        log.push_back("hDC");
        return &context_;
    }
    void Refresh() override {
        log.push_back("Refresh");
        if (paintOnRefresh) frame_.UserControl_Paint();
    }
    float TwipsPerPixelX() override { return twipsPerPixelX; }
    float TwipsPerPixelY() override { return twipsPerPixelY; }
    api::BOOL DrawEdge(controls::HDC hdc, api::RECT* qrc, std::uint32_t edge, std::uint32_t grfFlags) override {
        log.push_back("DrawEdge");
        draws.push_back(Draw{hdc, *qrc, edge, grfFlags});
        if (onDraw) onDraw();
        return api::TRUE;
    }
    std::int32_t ParentControlsCount() override {
        log.push_back("Count");
        if (noControlList) throw controls::ControlError(controls::ErrorKind::NoSuchMember, "no member Controls");
        return static_cast<std::int32_t>(controls.size());
    }
    controls::HostEntry ParentControls(std::int32_t position) override {
        log.push_back("Controls(" + std::to_string(position) + ")");
        if (position < 1 || position > static_cast<std::int32_t>(controls.size()))
            throw controls::ControlError(controls::ErrorKind::OutOfRange, "no control there");
        return controls[static_cast<std::size_t>(position - 1)];
    }
    void PropertyChanged(const std::string& name) override { log.push_back("PropertyChanged " + name); }

    controls::HDC Context() { return &context_; }

private:
    controls::FrameLogic& frame_;
    controls::DeviceContext context_{};
};

}  // namespace frametest
