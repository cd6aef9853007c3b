// The frame as a form built in Qt Designer holds it: loaded from a .ui file
// through QUiLoader and the Designer plugin, its saved settings in place.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QUiLoader>
#include <QWidget>
#include <memory>

namespace {

// Raised (5), two pixels wide, left and top only (1 | 2).
const char kForm[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <property name="geometry"><rect><x>0</x><y>0</y><width>100</width><height>80</height></rect></property>
  <widget class="zantFrame" name="frame">
   <property name="geometry"><rect><x>10</x><y>10</y><width>60</width><height>40</height></rect></property>
   <property name="BorderStyle"><number>5</number></property>
   <property name="BorderWidth"><number>2</number></property>
   <property name="BorderEdge"><number>3</number></property>
  </widget>
 </widget>
 <customwidgets>
  <customwidget><class>zantFrame</class><extends>QWidget</extends><header>controls/zantFrame.h</header><container>1</container></customwidget>
 </customwidgets>
</ui>
)";

TEST(FrameDesigner, UiFileLoadsTheFrameWithItsSettingsAndEdge) {
    QUiLoader loader;
    loader.addPluginPath(QStringLiteral(TARNWICK_DESIGNER_PLUGINS));
    ASSERT_TRUE(loader.availableWidgets().contains(QStringLiteral("zantFrame")));

    QByteArray text(kForm);
    QBuffer file(&text);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::unique_ptr<QWidget> form(loader.load(&file));
    ASSERT_TRUE(form) << loader.errorString().toStdString();
    QWidget* frame = form->findChild<QWidget*>(QStringLiteral("frame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_STREQ(frame->metaObject()->className(), "zantFrame");
    EXPECT_EQ(frame->property("BorderStyle").toInt(), 5);
    EXPECT_EQ(frame->property("BorderWidth").toInt(), 2);
    EXPECT_EQ(frame->property("BorderEdge").toInt(), 3);

    QPalette palette;
    palette.setColor(QPalette::Light, Qt::red);
    palette.setColor(QPalette::Midlight, Qt::green);
    palette.setColor(QPalette::Window, Qt::black);
    frame->setPalette(palette);
    const QImage image = frame->grab().toImage();
    ASSERT_EQ(image.size(), QSize(60, 40));
    // Raised: midlight outside, light inside; the second pixel's rings lie one further in.
    EXPECT_EQ(image.pixelColor(0, 20), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(30, 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(59, 20), QColor(Qt::black));  // no right side
    EXPECT_EQ(image.pixelColor(30, 39), QColor(Qt::black));  // nor bottom
}

}  // namespace
