#include "ui/qt/InputHold.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>

namespace ui {

namespace {

bool IsUserInput(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::NativeGesture:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        // The user's close; the program's own closes stay possible.
        case QEvent::Close:
            return event.spontaneous();
        default:
            return false;
    }
}

}  // namespace

void InputHold::Begin() {
    if (holding_) return;
    holding_ = true;
    QCoreApplication::instance()->installEventFilter(this);
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void InputHold::Paint() {
    if (holding_) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void InputHold::End() {
    if (!holding_) return;
    Paint();
    QCoreApplication::instance()->removeEventFilter(this);
    QGuiApplication::restoreOverrideCursor();
    holding_ = false;
}

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
    if (holding_ && IsUserInput(*event)) return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
