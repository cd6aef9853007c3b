// DrawEdge in pixels, and a live frame painting itself through it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <climits>
#include <string>
#include <vector>

#include "controls/ControlError.h"
#include "controls/qt/DrawEdge.h"
#include "controls/qt/zantFrame.h"

namespace {

using namespace api;

// A palette whose colours can be told apart at a glance.
const QColor kLight(255, 0, 0), kMidlight(0, 255, 0), kMid(0, 0, 255), kDark(255, 255, 0), kShadow(255, 0, 255),
    kButton(0, 255, 255), kBase(128, 128, 128), kWindow(16, 32, 48);

QPalette TestPalette() {
    QPalette palette;
    palette.setColor(QPalette::Light, kLight);
    palette.setColor(QPalette::Midlight, kMidlight);
    palette.setColor(QPalette::Mid, kMid);
    palette.setColor(QPalette::Dark, kDark);
    palette.setColor(QPalette::Shadow, kShadow);
    palette.setColor(QPalette::Button, kButton);
    palette.setColor(QPalette::Base, kBase);
    palette.setColor(QPalette::Window, kWindow);
    return palette;
}

std::string Name(QColor colour) {
    const std::pair<QColor, const char*> names[] = {{kLight, "light"},   {kMidlight, "midlight"}, {kMid, "mid"},
                                                    {kDark, "dark"},     {kShadow, "shadow"},     {kButton, "button"},
                                                    {kBase, "base"},     {kWindow, "background"}};
    for (const auto& [known, name] : names)
        if (known == colour) return name;
    return colour.name().toStdString();
}

// Draws on a 12 x 12 image of background colour; *rect gets what DrawEdge left.
QImage Draw(RECT* rect, std::uint32_t edge, std::uint32_t flags, BOOL* result = nullptr) {
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(kWindow);
    QPainter painter(&image);
    controls::DeviceContext context{&painter, TestPalette()};
    const BOOL drawn = controls::DrawEdge(&context, rect, edge, flags);
    if (result) *result = drawn;
    return image;
}

QImage Draw(RECT rect, std::uint32_t edge, std::uint32_t flags) { return Draw(&rect, edge, flags); }

std::string At(const QImage& image, int x, int y) { return Name(image.pixelColor(x, y)); }

// Rectangle (1, 1, 11, 11): outer ring on 1 and 10, inner ring on 2 and 9.
TEST(DrawEdge, RingsTakeTheirColours) {
    const struct {
        const char* what;
        std::uint32_t edge, flags;
        const char *outerTopLeft, *outerBottomRight, *innerTopLeft, *innerBottomRight;
    } cases[] = {
        {"raised", EDGE_RAISED, BF_RECT, "midlight", "shadow", "light", "dark"},
        {"sunken", EDGE_SUNKEN, BF_RECT, "dark", "light", "shadow", "midlight"},
        {"etched", EDGE_ETCHED, BF_RECT, "dark", "light", "light", "dark"},
        {"bump", EDGE_BUMP, BF_RECT, "midlight", "shadow", "shadow", "midlight"},
        {"raised soft", EDGE_RAISED, BF_RECT | BF_SOFT, "light", "shadow", "midlight", "dark"},
        {"sunken soft", EDGE_SUNKEN, BF_RECT | BF_SOFT, "shadow", "light", "dark", "midlight"},
        {"flat", EDGE_SUNKEN, BF_RECT | BF_FLAT, "mid", "mid", "button", "button"},
        {"mono", EDGE_RAISED, BF_RECT | BF_MONO, "shadow", "shadow", "base", "base"},
        {"outer only", BDR_SUNKENOUTER, BF_RECT, "dark", "light", "background", "background"},
        {"inner only", BDR_RAISEDINNER, BF_RECT, "light", "dark", "background", "background"},
        {"no edge", 0, BF_RECT, "background", "background", "background", "background"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage image = Draw(RECT{1, 1, 11, 11}, c.edge, c.flags);
        EXPECT_EQ(At(image, 1, 5), c.outerTopLeft);
        EXPECT_EQ(At(image, 5, 1), c.outerTopLeft);
        EXPECT_EQ(At(image, 10, 5), c.outerBottomRight);
        EXPECT_EQ(At(image, 5, 10), c.outerBottomRight);
        // The bottom and right lines own the corners they share.
        EXPECT_EQ(At(image, 10, 1), c.outerBottomRight);
        EXPECT_EQ(At(image, 1, 10), c.outerBottomRight);
        EXPECT_EQ(At(image, 2, 5), c.innerTopLeft);
        EXPECT_EQ(At(image, 9, 5), c.innerBottomRight);
        EXPECT_EQ(At(image, 5, 5), "background");
        EXPECT_EQ(At(image, 0, 0), "background");
        EXPECT_EQ(At(image, 11, 11), "background");
    }
}

TEST(DrawEdge, OnlyTheSelectedSides) {
    const QImage image = Draw(RECT{1, 1, 11, 11}, EDGE_ETCHED, BF_LEFT | BF_TOP);
    EXPECT_EQ(At(image, 1, 5), "dark");
    EXPECT_EQ(At(image, 5, 2), "light");  // inner ring, moved in from the top only
    EXPECT_EQ(At(image, 2, 10), "light");  // and from the left: it runs to the bottom
    EXPECT_EQ(At(image, 10, 5), "background");
    EXPECT_EQ(At(image, 5, 10), "background");
}

TEST(DrawEdge, AdjustCutsOffTheRingsDrawn) {
    const struct {
        std::uint32_t edge, flags;
        RECT expected;
    } cases[] = {
        {EDGE_ETCHED, BF_RECT | BF_ADJUST, {3, 3, 9, 9}},
        {BDR_RAISEDINNER, BF_RECT | BF_ADJUST, {2, 2, 10, 10}},
        {EDGE_ETCHED, BF_LEFT | BF_BOTTOM | BF_ADJUST, {3, 1, 11, 9}},
        {EDGE_ETCHED, BF_RECT, {1, 1, 11, 11}},
        {0, BF_RECT | BF_ADJUST, {1, 1, 11, 11}},
    };
    for (const auto& c : cases) {
        RECT rect{1, 1, 11, 11};
        Draw(&rect, c.edge, c.flags);
        EXPECT_EQ(std::vector<int>({rect.left, rect.top, rect.right, rect.bottom}),
                  std::vector<int>({c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}))
            << "edge " << c.edge << " flags " << c.flags;
    }
}

TEST(DrawEdge, MiddleFillsWhatTheRingsLeave) {
    const QImage image = Draw(RECT{1, 1, 11, 11}, EDGE_ETCHED, BF_RECT | BF_MIDDLE);
    EXPECT_EQ(At(image, 3, 3), "button");
    EXPECT_EQ(At(image, 8, 8), "button");
    EXPECT_EQ(At(image, 9, 9), "dark");
    EXPECT_EQ(At(Draw(RECT{1, 1, 11, 11}, EDGE_ETCHED, BF_RECT | BF_MIDDLE | BF_MONO), 5, 5), "base");
}

TEST(DrawEdge, DiagonalRunsToTheNamedCorner) {
    QImage image = Draw(RECT{0, 0, 10, 10}, EDGE_RAISED, BF_DIAGONAL | BF_TOP | BF_RIGHT);
    EXPECT_EQ(At(image, 0, 9), "midlight");
    EXPECT_EQ(At(image, 9, 0), "midlight");
    EXPECT_EQ(At(image, 9, 1), "light");  // the inner ring, one pixel below
    EXPECT_EQ(At(image, 0, 0), "background");
    image = Draw(RECT{0, 0, 10, 10}, EDGE_RAISED, BF_DIAGONAL | BF_BOTTOM | BF_RIGHT);
    EXPECT_EQ(At(image, 0, 0), "shadow");
    EXPECT_EQ(At(image, 9, 9), "shadow");
    EXPECT_EQ(At(image, 9, 0), "background");
    image = Draw(RECT{0, 0, 10, 10}, EDGE_RAISED, BF_DIAGONAL | BF_RIGHT);  // no top or bottom
    EXPECT_EQ(At(image, 9, 9), "background");
    EXPECT_EQ(At(image, 0, 0), "background");
}

// Inverted rectangles draw nothing; huge ones draw what lies on the device.
TEST(DrawEdge, InvertedAndHugeRectanglesAreSafe) {
    const std::uint32_t flagSets[] = {BF_RECT | BF_MIDDLE | BF_ADJUST, BF_DIAGONAL | BF_TOP | BF_LEFT | BF_ADJUST,
                                      0xFFFFFFFF};
    const RECT inverted[] = {{8, 8, 2, 2}, {5, 1, 5, 11}, {INT_MAX, 0, INT_MIN, 10}, {0, INT_MAX, 10, INT_MIN}};
    for (std::uint32_t flags : flagSets) {
        for (const RECT& start : inverted) {
            RECT rect = start;
            BOOL result = FALSE;
            const QImage image = Draw(&rect, 0xFFFFFFFF, flags, &result);
            EXPECT_EQ(result, TRUE);
            EXPECT_EQ(std::vector<int>({rect.left, rect.top, rect.right, rect.bottom}),
                      std::vector<int>({start.left, start.top, start.right, start.bottom}));
            EXPECT_EQ(At(image, 5, 5), "background");
        }
        RECT huge{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
        const QImage image = Draw(&huge, EDGE_ETCHED, flags);
        if (flags == (BF_RECT | BF_MIDDLE | BF_ADJUST)) {
            EXPECT_EQ(At(image, 5, 5), "button");
            EXPECT_EQ(std::vector<int>({huge.left, huge.top, huge.right, huge.bottom}),
                      std::vector<int>({INT_MIN + 2, INT_MIN + 2, INT_MAX - 2, INT_MAX - 2}));
        }
    }
}

TEST(DrawEdge, NoDeviceContextFails) {
    RECT rect{0, 0, 10, 10};
    EXPECT_EQ(controls::DrawEdge(nullptr, &rect, EDGE_ETCHED, BF_RECT), FALSE);
    controls::DeviceContext noPainter{nullptr, {}};
    EXPECT_EQ(controls::DrawEdge(&noPainter, &rect, EDGE_ETCHED, BF_RECT), FALSE);
}

// A live frame on Qt's surface: etched, width 1, 60 x 40 pixels.
TEST(FrameRendering, EtchedEdgeShowsOnTheSurface) {
    zantFrame frame;
    frame.setPalette(TestPalette());
    frame.resize(60, 40);
    const QImage image = frame.grab().toImage();
    ASSERT_EQ(image.size(), QSize(60, 40));
    EXPECT_EQ(At(image, 0, 0), "dark");
    EXPECT_EQ(At(image, 30, 0), "dark");
    EXPECT_EQ(At(image, 1, 1), "light");
    EXPECT_EQ(At(image, 59, 39), "light");
    EXPECT_EQ(At(image, 30, 38), "dark");
    EXPECT_EQ(At(image, 58, 20), "dark");
    EXPECT_EQ(At(image, 30, 20), "background");
}

TEST(FrameRendering, PaintErrorsReachTheSetterOfALiveFrame) {
    zantFrame frame;
    frame.setPalette(TestPalette());
    frame.resize(60, 40);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    try {
        frame.SetBorderWidth(INT_MAX);
        ADD_FAILURE() << "no error";
    } catch (const controls::ControlError& error) {
        EXPECT_EQ(error.Kind(), controls::ErrorKind::Overflow);
    }
    // Outside a paint there is nothing to draw on.
    EXPECT_THROW(frame.UserControl_Paint(), controls::ControlError);
    frame.SetBorderWidth(2);
    const QImage image = frame.grab().toImage();
    EXPECT_EQ(At(image, 0, 0), "dark");
    EXPECT_EQ(At(image, 1, 1), "dark");  // inset 1 drawn over the inner ring of inset 0
    EXPECT_EQ(At(image, 2, 2), "light");
}

}  // namespace
