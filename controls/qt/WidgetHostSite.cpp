#include "controls/qt/WidgetHostSite.h"

#include <QWidget>
#include <string>

namespace controls {

QList<QWidget*> WidgetHostSite::Controls() const {
    QWidget* host = control_.parentWidget();
    if (host == nullptr) throw ControlError(ErrorKind::NoSuchMember, "the control is not placed on a host");
    return host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

std::int32_t WidgetHostSite::ParentControlsCount() { return static_cast<std::int32_t>(Controls().size()); }

HostEntry WidgetHostSite::ParentControls(std::int32_t position) {
    const QList<QWidget*> controls = Controls();
    if (position < 1 || position > controls.size())
        throw ControlError(ErrorKind::OutOfRange, "no control at position " + std::to_string(position) + " (count " +
                                                      std::to_string(controls.size()) + ")");
    return EntryOf(controls[position - 1]);
}

}  // namespace controls
