// Frames of several styles, widths and side sets, each holding a caption and
// a control, to see how they look: build target frame_demo.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>
#include <cstdint>

#include "controls/example/Samples.h"
#include "controls/qt/zantFrame.h"

namespace {

using namespace demo;

// One child control per frame, so each shows that it holds widgets.
QWidget* MakeChild(int index, QWidget* parent) {
    switch (index % 5) {
        case 0: return new QCheckBox("Search subfolders", parent);
        case 1: return new QPushButton("Search", parent);
        case 2: return new QLineEdit("*.mp3", parent);
        case 3: {
            auto* slider = new QSlider(Qt::Horizontal, parent);
            slider->setValue(40);
            return slider;
        }
        default: {
            auto* combo = new QComboBox(parent);
            combo->addItems({"D:\\", "C:\\Music"});
            return combo;
        }
    }
}

zantFrame* MakeFrame(const Sample& sample, int index, QWidget* window) {
    auto* frame = new zantFrame(window);
    frame->setGeometry(kMargin + (index % 2) * (kFrameWidth + kMargin), kMargin + (index / 2) * (kFrameHeight + kMargin),
                       kFrameWidth, kFrameHeight);
    frame->SetBorderStyle(static_cast<std::int32_t>(sample.style));
    frame->SetBorderWidth(sample.width);
    frame->SetBorderEdge(static_cast<std::int32_t>(sample.edge));
    auto* caption = new QLabel(sample.caption, frame);
    caption->setGeometry(14, 10, kFrameWidth - 28, 24);
    MakeChild(index, frame)->setGeometry(14, 40, 170, 28);
    return frame;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Tarnwick frame demo");
    int index = 0;
    for (const Sample& sample : kSamples) MakeFrame(sample, index++, &window);
    const int rows = (index + 1) / 2;
    window.resize(2 * kFrameWidth + 3 * kMargin, rows * (kFrameHeight + kMargin) + kMargin);
    window.show();
    return application.exec();
}
