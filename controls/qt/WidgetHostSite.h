// The host of a Qt widget: its parent widget, whose controls are its child
// widgets in the order they were placed.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <utility>

#include "controls/HostLink.h"

class QWidget;

namespace controls {

// Entries are the child widgets as QObject pointers. Change notices go to
// `changed`.
class WidgetHostSite : public IHostSite {
public:
    WidgetHostSite(QWidget& control, std::function<void(const QString&)> changed)
        : control_(control), changed_(std::move(changed)) {}

    std::int32_t ParentControlsCount() override;
    HostEntry ParentControls(std::int32_t position) override;
    void PropertyChanged(const std::string& name) override { changed_(QString::fromStdString(name)); }

private:
    QList<QWidget*> Controls() const;

    QWidget& control_;
    std::function<void(const QString&)> changed_;
};

inline HostEntry EntryOf(QObject* object) { return object; }

// The object seen through the interface of T; NoInterface when it has none.
template <typename T>
T* ViewAs(QObject* object) {
    T* view = qobject_cast<T*>(object);
    if (view == nullptr)
        throw ControlError(ErrorKind::NoInterface, std::string("the object is no ") + T::staticMetaObject.className());
    return view;
}

}  // namespace controls
