#include "ui/StatusBar.h"

#include "ui/CellText.h"

namespace ui {

StatusBar::StatusBar(QWidget* parent) : bar_(new QStatusBar(parent)), throttle_(bar_, [this] { Sync(); }) {}

void StatusBar::SimpleText(const std::string& text) {
    text_ = text;
    if (observer_) observer_(text_);
    throttle_.Changed();
}

void StatusBar::Sync() { bar_->showMessage(FromLocal(text_)); }

}  // namespace ui
