#include "controls/designer/ZantFramePlugin.h"

#include <QIcon>

#include "controls/qt/zantFrame.h"

QString ZantFramePlugin::name() const { return QStringLiteral("zantFrame"); }

QString ZantFramePlugin::group() const { return QStringLiteral("Containers"); }

QString ZantFramePlugin::toolTip() const { return QStringLiteral("Frame with a three-dimensional edge"); }

QString ZantFramePlugin::whatsThis() const {
    return QStringLiteral("A container with a raised, sunken, etched or bump edge on the sides you choose.");
}

QString ZantFramePlugin::includeFile() const { return QStringLiteral("controls/qt/zantFrame.h"); }

QIcon ZantFramePlugin::icon() const { return QIcon(); }

QWidget* ZantFramePlugin::createWidget(QWidget* parent) { return new zantFrame(parent); }

// A new frame in the form: etched, one pixel, all sides, as the control
// starts anyway; listed so that Designer shows the three properties set.
QString ZantFramePlugin::domXml() const {
    return QStringLiteral(R"(<ui language="c++">
  <widget class="zantFrame" name="frame">
    <property name="geometry"><rect><x>0</x><y>0</y><width>120</width><height>80</height></rect></property>
    <property name="BorderStyle"><number>6</number></property>
    <property name="BorderWidth"><number>1</number></property>
    <property name="BorderEdge"><number>15</number></property>
  </widget>
</ui>
)");
}
