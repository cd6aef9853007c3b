// Property sets, saved settings and the Resize event of the frame.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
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

struct SettingsFile {
    QTemporaryDir dir;
    QString path = dir.filePath("frame.ini");
    controls::SettingsPropertyBag Bag() { return controls::SettingsPropertyBag(path, "frame1"); }
    void Put(const QString& key, const QVariant& value) {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("frame1/" + key, value);
    }
    bool Has(const QString& key) { return QSettings(path, QSettings::IniFormat).contains("frame1/" + key); }
};

TEST_F(FrameProperties, InitAndReadNeitherNotifyNorRepaint) {
    SettingsFile file;
    file.Put("BorderWidth", 3);
    platform.Clear();
    frame.UserControl_InitProperties();
    auto bag = file.Bag();
    frame.UserControl_ReadProperties(bag);
    EXPECT_TRUE(platform.log.empty());
}

TEST_F(FrameProperties, SavedSettingsLoadBack) {
    const std::int32_t cases[][3] = {
        {6, 1, 15}, {0, 0, 0}, {10, 3, 0x800F}, {-1, INT_MAX, INT_MIN}, {INT_MAX, -7, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c[0]) + " " + std::to_string(c[1]) + " " + std::to_string(c[2]));
        SettingsFile file;
        platform.paintOnRefresh = false;  // a paint of width INT_MAX fails
        frame.SetBorderStyle(c[0]);
        frame.SetBorderWidth(c[1]);
        frame.SetBorderEdge(c[2]);
        auto out = file.Bag();
        frame.UserControl_WriteProperties(out);

        zantFrame loaded;
        auto in = file.Bag();
        loaded.UserControl_ReadProperties(in);
        EXPECT_EQ(loaded.BorderStyle(), c[0]);
        EXPECT_EQ(loaded.BorderWidth(), c[1]);
        EXPECT_EQ(loaded.BorderEdge(), c[2]);
    }
}

TEST_F(FrameProperties, DefaultsAreLeftOutOfTheFile) {
    SettingsFile file;
    frame.UserControl_InitProperties();  // 6, 1, 15
    auto bag = file.Bag();
    frame.UserControl_WriteProperties(bag);
    EXPECT_TRUE(file.Has("BorderStyle"));
    EXPECT_FALSE(file.Has("BorderWidth"));
    EXPECT_FALSE(file.Has("BorderEdge"));
}

TEST_F(FrameProperties, MissingSettingsLoadTheirDefaults) {
    SettingsFile file;
    file.Put("BorderWidth", 3);
    auto bag = file.Bag();
    frame.UserControl_ReadProperties(bag);
    EXPECT_EQ(frame.BorderStyle(), 0);  // no edge lines
    EXPECT_EQ(frame.BorderWidth(), 3);
    EXPECT_EQ(frame.BorderEdge(), 15);
}

TEST_F(FrameProperties, BadStoredValueRaisesAndKeepsWhatWasReadBefore) {
    const struct {
        QVariant width;
        ErrorKind kind;
    } cases[] = {
        {"abc", ErrorKind::TypeMismatch},
        {"", ErrorKind::TypeMismatch},
        {"3000000000", ErrorKind::Overflow},
        {"-2147483649", ErrorKind::Overflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width.toString().toStdString());
        SettingsFile file;
        file.Put("BorderStyle", 9);
        file.Put("BorderWidth", c.width);
        file.Put("BorderEdge", 3);
        frame.UserControl_InitProperties();
        auto bag = file.Bag();
        try {
            frame.UserControl_ReadProperties(bag);
            ADD_FAILURE() << "no error";
        } catch (const ControlError& error) {
            EXPECT_EQ(error.Kind(), c.kind);
        }
        EXPECT_EQ(frame.BorderStyle(), 9);
        EXPECT_EQ(frame.BorderWidth(), 1);
        EXPECT_EQ(frame.BorderEdge(), 15);
    }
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

TEST(SettingsStore, UnwritableFileRaises) {
    QTemporaryDir dir;
    // A folder where the file should be: the settings cannot be written.
    ASSERT_TRUE(QDir(dir.path()).mkdir("frame.ini"));
    controls::SettingsPropertyBag bag(dir.filePath("frame.ini"), "frame1");
    try {
        bag.WriteProperty("BorderWidth", 3, 1);
        ADD_FAILURE() << "no error";
    } catch (const ControlError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::StoreFailed);
    }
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
