#include "ui/qt/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace ui {

QString FontFamily() {
    const QString tahoma = QString::fromLatin1(kFontFamily);
    if (QFontDatabase::hasFamily(tahoma)) return tahoma;
    QFont sans;
    sans.setStyleHint(QFont::SansSerif);
    sans.setFamily(QStringLiteral("Sans Serif"));
    return QFontInfo(sans).family();
}

QFont WindowFont(double pointSize) {
    QFont font(FontFamily());
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace ui
