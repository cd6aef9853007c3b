// The paint of the frame, seen through the recording DrawEdge.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "FakePlatform.h"

namespace {

using controls::ControlError;
using controls::ErrorKind;
using frametest::FakePlatform;

struct PaintFixture : ::testing::Test {
    frametest::LogicFrame frame;
    FakePlatform platform{frame};

    void PaintWidth(std::int32_t width) {
        frame.SetBorderWidth(width);
        platform.Clear();
        frame.UserControl_Paint();
    }
};

using FramePaint = PaintFixture;

TEST_F(FramePaint, InsetsOneFromOutsideOneFromInsideEachPass) {
    const struct {
        std::int32_t width;
        std::vector<std::int32_t> insets;
    } cases[] = {
        {0, {}},
        {1, {0, 0}},
        {2, {0, 1}},
        {3, {0, 2, 1, 1}},
        {4, {0, 3, 1, 2}},
        {5, {0, 4, 1, 3, 2, 2}},
        {-1, {}},
        {-2, {}},
        {INT_MIN, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width));
        PaintWidth(c.width);
        EXPECT_EQ(platform.Insets(), c.insets);
        // The surface is cleared first, even when nothing is drawn; every
        // draw takes the device context afresh.
        std::vector<std::string> expected = {"Cls"};
        for (std::size_t i = 0; i < c.insets.size(); ++i) {
            expected.push_back("hDC");
            expected.push_back("DrawEdge");
        }
        EXPECT_EQ(platform.log, expected);
    }
}

TEST_F(FramePaint, RectanglesAreInsetFromTheSurfaceEdges) {
    PaintWidth(3);  // 60 x 40 pixels
    ASSERT_EQ(platform.draws.size(), 4u);
    const api::RECT expected[] = {{0, 0, 60, 40}, {2, 2, 58, 38}, {1, 1, 59, 39}, {1, 1, 59, 39}};
    for (std::size_t i = 0; i < 4; ++i) {
        const api::RECT& rect = platform.draws[i].rect;
        EXPECT_EQ(std::vector<int>({rect.left, rect.top, rect.right, rect.bottom}),
                  std::vector<int>({expected[i].left, expected[i].top, expected[i].right, expected[i].bottom}))
            << "draw " << i;
        EXPECT_EQ(platform.draws[i].dc, platform.Context());
    }
}

TEST_F(FramePaint, WidthBeyondHalfTheSurfaceHandsInvertedRectanglesOn) {
    platform.scaleWidth = 60;  // 4 x 3 pixels
    platform.scaleHeight = 45;
    PaintWidth(5);
    ASSERT_EQ(platform.draws.size(), 6u);
    const api::RECT& inner = platform.draws[1].rect;  // inset 4
    EXPECT_EQ(std::vector<int>({inner.left, inner.top, inner.right, inner.bottom}), std::vector<int>({4, 4, 0, -1}));
}

TEST_F(FramePaint, StyleAndEdgeBitsGoToDrawEdgeUnchanged) {
    frame.SetBorderStyle(-1);
    frame.SetBorderEdge(INT_MIN);
    platform.Clear();
    frame.UserControl_Paint();
    ASSERT_FALSE(platform.draws.empty());
    EXPECT_EQ(platform.draws[0].edge, 0xFFFFFFFFu);
    EXPECT_EQ(platform.draws[0].flags, 0x80000000u);
}

// Twips round to whole numbers (ties to even), then divide, truncating.
TEST_F(FramePaint, TwipsToPixels) {
    const struct {
        float twips, twipsPerPixel;
        std::int32_t pixels;
    } cases[] = {
        {900.5f, 15, 60},  // 900.5 rounds to 900
        {914, 15, 60},     // 914 / 15 truncates
        {915, 15, 61},
        {901.5f, 15, 60},  // 902 / 15
        {899.5f, 15, 60},  // 900
        {900, 14.5f, 64},  // 14.5 rounds to 14
        {900, 15.5f, 56},  // 15.5 rounds to 16
        {0, 15, 0},
        {14, 15, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.twips) + " twips at " + std::to_string(c.twipsPerPixel));
        platform.scaleWidth = c.twips;
        platform.twipsPerPixelX = c.twipsPerPixel;
        platform.scaleHeight = c.twips;
        platform.twipsPerPixelY = c.twipsPerPixel;
        PaintWidth(1);
        ASSERT_EQ(platform.draws.size(), 2u);
        EXPECT_EQ(platform.draws[0].rect.right, c.pixels);
        EXPECT_EQ(platform.draws[0].rect.bottom, c.pixels);
    }
}

TEST_F(FramePaint, PaintStartedWhilePaintingDrawsNothing) {
    PaintWidth(2);
    platform.Clear();
    int nested = 0;
    platform.onDraw = [&] {
        if (nested++ == 0) frame.UserControl_Paint();
    };
    frame.UserControl_Paint();
    EXPECT_EQ(platform.log, (std::vector<std::string>{"Cls", "hDC", "DrawEdge", "hDC", "DrawEdge"}));
}

TEST_F(FramePaint, EachFramePaintsOnItsOwn) {
    frametest::LogicFrame other;
    FakePlatform otherPlatform{other};
    bool started = false;
    platform.onDraw = [&] {
        if (!std::exchange(started, true)) other.UserControl_Paint();
    };
    PaintWidth(1);
    EXPECT_EQ(otherPlatform.Insets(), (std::vector<std::int32_t>{0, 0}));
}

// Bad surfaces and widths raise to the caller; the frame paints again after.
TEST_F(FramePaint, ErrorsReachTheCallerAndLeaveTheFramePainting) {
    const struct {
        const char* what;
        float scaleWidth, twipsPerPixel;
        std::int32_t width;
        ErrorKind kind;
    } cases[] = {
        {"surface beyond 32 bits", 3e9f, 15, 1, ErrorKind::Overflow},
        {"twips per pixel rounding to 0", 900, 0.4f, 1, ErrorKind::DivisionByZero},
        {"right edge below -2^31", -2147483648.0f, 1, 2, ErrorKind::Overflow},
        {"quotient beyond 32 bits", -2147483648.0f, -1, 1, ErrorKind::Overflow},
        {"width near 2^31", 900, 15, INT_MAX, ErrorKind::Overflow},
        {"width 2^31 - 2", 900, 15, INT_MAX - 1, ErrorKind::Overflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.scaleWidth = c.scaleWidth;
        platform.twipsPerPixelX = c.twipsPerPixel;
        try {
            PaintWidth(c.width);
            ADD_FAILURE() << "no error";
        } catch (const ControlError& error) {
            EXPECT_EQ(error.Kind(), c.kind) << error.what();
        }
        platform.scaleWidth = 900;
        platform.twipsPerPixelX = 15;
        PaintWidth(1);
        EXPECT_EQ(platform.Insets(), (std::vector<std::int32_t>{0, 0}));
    }
}

TEST_F(FramePaint, HugeWidthFailsThroughTheSetterAndKeepsTheValue) {
    platform.Clear();
    EXPECT_THROW(frame.SetBorderWidth(INT_MAX), ControlError);
    EXPECT_EQ(frame.BorderWidth(), INT_MAX);
    EXPECT_EQ(platform.log, (std::vector<std::string>{"PropertyChanged BorderWidth", "Refresh", "Cls"}));
    platform.Clear();
    frame.SetBorderWidth(2);
    EXPECT_EQ(platform.Insets(), (std::vector<std::int32_t>{0, 1}));
}

}  // namespace
