// Property sets, saved settings and the Resize event of the frame.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "FakePlatform.h"

namespace {

using controls::ControlError;
using controls::ErrorKind;
using frametest::FakePlatform;

struct FrameProperties : ::testing::Test {
    zantFrame frame;
    FakePlatform platform{frame};
};

struct Setter {
    const char* name;
    void (*set)(zantFrame&, std::int32_t);
    std::int32_t (*get)(const zantFrame&);
};

const Setter kSetters[] = {
    {"BorderEdge", [](zantFrame& f, std::int32_t v) { f.SetBorderEdge(v); }, [](const zantFrame& f) { return f.BorderEdge(); }},
    {"BorderWidth", [](zantFrame& f, std::int32_t v) { f.SetBorderWidth(v); }, [](const zantFrame& f) { return f.BorderWidth(); }},
    {"BorderStyle", [](zantFrame& f, std::int32_t v) { f.SetBorderStyle(v); }, [](const zantFrame& f) { return f.BorderStyle(); }},
};

TEST_F(FrameProperties, NewFrameIsEtchedOnePixelAllSides) {
    zantFrame fresh;
    EXPECT_EQ(fresh.BorderStyle(), 6);
    EXPECT_EQ(fresh.BorderWidth(), 1);
    EXPECT_EQ(fresh.BorderEdge(), 15);
    EXPECT_EQ(fresh.RemoteReference(), nullptr);
}

// Store, notify, repaint with the new value: also when nothing changes.
TEST_F(FrameProperties, SetStoresNotifiesAndRepaints) {
    for (const Setter& setter : kSetters) {
        for (std::int32_t value : {setter.get(frame), 3, 3, INT_MIN}) {
            SCOPED_TRACE(std::string(setter.name) + " = " + std::to_string(value));
            platform.Clear();
            std::int32_t seenAtPaint = 0;
            platform.onDraw = [&] { seenAtPaint = setter.get(frame); };
            setter.set(frame, value);
            EXPECT_EQ(setter.get(frame), value);
            ASSERT_GE(platform.log.size(), 3u);
            EXPECT_EQ(platform.log[0], std::string("PropertyChanged ") + setter.name);
            EXPECT_EQ(platform.log[1], "Refresh");
            EXPECT_EQ(platform.log[2], "Cls");
            if (!platform.draws.empty()) {
                EXPECT_EQ(seenAtPaint, value);
            }
        }
    }
}

TEST_F(FrameProperties, QtPropertiesGoThroughTheSameSequence) {
    platform.Clear();
    EXPECT_TRUE(frame.setProperty("BorderWidth", 4));
    EXPECT_EQ(frame.BorderWidth(), 4);
    EXPECT_EQ(frame.property("BorderStyle").toInt(), 6);
    EXPECT_EQ(platform.log[0], "PropertyChanged BorderWidth");
    EXPECT_EQ(platform.Insets(), (std::vector<std::int32_t>{0, 3, 1, 2}));
}

TEST_F(FrameProperties, QtHostHearsOfChangesBySignal) {
    zantFrame live;
    QSignalSpy changed(&live, &zantFrame::PropertyChanged);
    live.SetBorderStyle(5);
    live.SetBorderStyle(5);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toString(), "BorderStyle");
}

TEST(StoredNumbers, ConvertTo32Bits) {
    const struct {
        QVariant value;
        std::int32_t number;
    } cases[] = {
        {QVariant(" 12 "), 12},         {QVariant("-2147483648"), INT_MIN}, {QVariant("2.5"), 2},
        {QVariant("3.5"), 4},           {QVariant(2.5), 2},                 {QVariant(-0.5), 0},
        {QVariant(qint64{-7}), -7},     {QVariant::fromValue<qint16>(1), 1}, {QVariant(2147483647.4), INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(controls::ToInt32(c.value), c.number);
    }
    EXPECT_THROW(controls::ToInt32(QVariant(true)), ControlError);
    EXPECT_THROW(controls::ToInt32(QVariant(qulonglong{1} << 31)), ControlError);
    EXPECT_THROW(controls::ToInt32(QVariant(std::nan(""))), ControlError);
}

TEST_F(FrameProperties, ResizeRaisesTheEventOnceAndRequestsNoRepaint) {
    QSignalSpy resized(&frame, &zantFrame::Resize);
    platform.Clear();
    frame.UserControl_Resize();
    EXPECT_EQ(resized.count(), 1);
    frame.show();  // a shown widget gets its resize notifications at once
    resized.clear();
    platform.Clear();
    frame.resize(120, 80);
    frame.resize(130, 90);
    EXPECT_EQ(resized.count(), 2);
    EXPECT_TRUE(platform.log.empty());
}

}  // namespace
