#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "ui/qt/AppIcon.h"
#include "ui/qt/Fonts.h"
#include "ui/Design.h"
#include "ui/Twips.h"
#include "ui/qt/frmTestFileSearch.h"

namespace {

class WindowLayout : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        tpp = window.TwipsPerPixel();
    }
    int Px(double twips) const { return ui::ToPixels(twips, tpp); }
    QRect Twips(double left, double top, double width, double height) const {
        return {Px(left), Px(top), Px(width), Px(height)};
    }
    // Geometry relative to the inner area of the holder.
    QRect Inner(QWidget* control) const {
        return control->geometry().translated(-control->parentWidget()->contentsRect().topLeft());
    }
    QRect Grid() { return window.listFiles().widget()->geometry(); }
    QRect ExpectedGrid() const {
        const int top = Px(1905);
        return {0, top, window.width(),
                std::max(0, Px(window.height() * tpp - 1905 - 285 - 315 - 400))};
    }

    frmTestFileSearch window;
    double tpp = 15;
};

TEST_F(WindowLayout, FirstSizeFromTheDesign) {
    EXPECT_EQ(window.size(), QSize(Px(8940), Px(8190)));
    EXPECT_EQ(window.picTitle()->geometry(), Twips(0, 0, 9045, 375));
    EXPECT_EQ(Inner(window.lblTitle()), Twips(120, 60, 5835, 240));
    EXPECT_EQ(window.frmSearch()->geometry(), Twips(0, 720, 8940, 1185));
    EXPECT_EQ(Inner(window.txtFileSpec()), Twips(1020, 90, 2985, 345));
    EXPECT_EQ(Inner(window.txtPath()), Twips(1020, 480, 2985, 345));
    EXPECT_EQ(Inner(window.cmdSearch()), Twips(4200, 120, 855, 675));
    EXPECT_EQ(Inner(window.chkSubDirs()).topLeft(), Twips(1020, 870, 0, 0).topLeft());
    EXPECT_GE(Inner(window.chkSubDirs()).width(), Px(2265));
    // The grid: top 1905, width 8940, height 5285, 400 above the bars.
    EXPECT_EQ(Grid(), Twips(0, 1905, 8940, 5285));
    EXPECT_EQ(window.pbMain().widget()->geometry(), QRect(0, Px(7590), Px(8940), Px(285)));
    EXPECT_EQ(window.sbMain().widget()->geometry(), QRect(0, Px(7875), Px(8940), Px(315)));
}

TEST_F(WindowLayout, RightAlignedLabelsSizedToTheirTextKeepTheirRightEdge) {
    struct Case {
        QLabel* label;
        int left, top, width;
    };
    for (const Case& c : {Case{window.lblSearchFor(), 60, 150, 915}, Case{window.lblLookIn(), 360, 510, 585}}) {
        SCOPED_TRACE(c.label->text().toStdString());
        const QRect at = Inner(c.label);
        EXPECT_TRUE(c.label->alignment() & Qt::AlignRight);
        EXPECT_EQ(at.width(), c.label->sizeHint().width());  // the whole text shows
        EXPECT_EQ(at.top(), Px(c.top));
        EXPECT_GE(at.left(), 0);
        // The right edge stays unless the text needs more room than lies left of it.
        if (c.label->sizeHint().width() <= Px(c.left + c.width)) {
            EXPECT_EQ(at.right() + 1, Px(c.left + c.width));
        }
    }
}

TEST_F(WindowLayout, ResizingFitsPanelAndGridButNotTheTitleStrip) {
    for (const QSize size : {QSize(900, 700), QSize(300, 400), QSize(Px(8940), Px(8190))}) {
        SCOPED_TRACE(size.width());
        window.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(window.frmSearch()->width(), size.width());
        EXPECT_EQ(Grid(), ExpectedGrid());
        EXPECT_EQ(window.picTitle()->width(), Px(9045));
        EXPECT_EQ(window.pbMain().widget()->geometry().bottom() + 1, window.sbMain().widget()->y());
        EXPECT_EQ(window.sbMain().widget()->geometry().bottom() + 1, size.height());
        EXPECT_EQ(window.windowTitle(), "Tarnwick");
    }
}

TEST_F(WindowLayout, TooSmallForTheGridThenBackByTheFormula) {
    window.resize(Px(8940), Px(2000));  // below 2905 twips
    QApplication::processEvents();
    EXPECT_EQ(Grid().height(), 0);
    EXPECT_EQ(Grid().top(), Px(1905));
    window.resize(Px(8940), Px(8190));
    QApplication::processEvents();
    EXPECT_EQ(Grid(), Twips(0, 1905, 8940, 5285));
}

TEST_F(WindowLayout, MinimiseAndRestoreWithoutFailure) {
    const QRect before = Grid();
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Tarnwick");
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Tarnwick");
    EXPECT_EQ(window.lblTitle()->text(), "Tarnwick");
    EXPECT_EQ(window.picTitle()->palette().color(QPalette::Window), QColor(255, 128, 128));
    EXPECT_EQ(Grid(), before);
}

TEST_F(WindowLayout, ControlsStartWithTheirDesignedSettings) {
    EXPECT_EQ(window.txtFileSpec()->text(), "*.mp3");
    EXPECT_EQ(window.txtPath()->text(), "D:\\");
    EXPECT_FALSE(window.chkSubDirs()->isChecked());
    EXPECT_EQ(window.chkSubDirs()->text(), "Search In Subdirectories?");
    EXPECT_EQ(window.cmdSearch()->text(), "&Search");
    EXPECT_EQ(window.sbMain().SimpleText(), "");
    EXPECT_EQ(window.pbMain().widget()->value(), 0);
    EXPECT_EQ(window.pbMain().Max(), 100.0F);
    EXPECT_EQ(window.listFiles().ListItems().Count(), 0);

    const QStringList headers = {"Filename", "FilePath", "FileSize", "Last Updated", "Created"};
    auto* model = window.listFiles().model();
    ASSERT_EQ(model->columnCount(), headers.size());
    for (int column = 0; column < headers.size(); ++column) {
        EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(), headers[column]);
        EXPECT_EQ(window.listFiles().widget()->horizontalHeader()->sectionSize(column),
                  Px(column >= 3 ? ui::kDateColumnWidth : 1440));
        const int alignment = model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
        EXPECT_EQ((alignment & Qt::AlignRight) != 0, column == 2);
    }
}

TEST_F(WindowLayout, FontsAtTheDesignedPointSizes) {
    const QString family = ui::FontFamily();
    for (QWidget* control : std::initializer_list<QWidget*>{
             window.lblSearchFor(), window.lblLookIn(), window.txtFileSpec(), window.txtPath(),
             window.chkSubDirs(), window.cmdSearch(), window.listFiles().widget()}) {
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_EQ(control->font().family(), family);
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), 8.25);
    }
    EXPECT_EQ(window.lblTitle()->font().family(), family);
    EXPECT_DOUBLE_EQ(window.lblTitle()->font().pointSizeF(), 11.25);
}

TEST_F(WindowLayout, TabOrderPassesOverControlsWithoutFocus) {
    std::vector<QWidget*> order;
    QWidget* at = window.listFiles().widget();
    do {
        if ((at->focusPolicy() & Qt::TabFocus) && at->isVisibleTo(&window) && at->isEnabled())
            order.push_back(at);
        at = at->nextInFocusChain();
    } while (at != window.listFiles().widget());
    const std::vector<QWidget*> expected = {window.listFiles().widget(), window.cmdSearch(), window.txtFileSpec(),
                                            window.chkSubDirs(), window.txtPath()};
    EXPECT_EQ(order, expected);
}

TEST_F(WindowLayout, IconAt16_32And48OnTheWindowAndTheButton) {
    const QList<QSize> sizes = window.windowIcon().availableSizes();
    for (const int size : ui::kIconSizes) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    EXPECT_FALSE(window.cmdSearch()->icon().isNull());
    EXPECT_EQ(window.cmdSearch()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // The picture is drawn, not empty.
    const QImage image = window.windowIcon().pixmap(32).toImage();
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 0;
    EXPECT_GT(opaque, 32 * 32 / 3);
}

TEST_F(WindowLayout, AltSPressesSearchButEnterInATextBoxDoesNot) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy clicks(window.cmdSearch(), &QToolButton::clicked);
    window.txtFileSpec()->setFocus();
    QTest::keyClick(window.txtFileSpec(), Qt::Key_Return);
    QTest::keyClick(window.txtPath(), Qt::Key_Enter);
    EXPECT_EQ(clicks.count(), 0);
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(clicks.count() == 1 || clicks.wait(2000));  // an access key clicks after a short delay
    EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
