// A control's link to its host: the host's list of the controls placed on
// it, numbered 1 to Count, and the notice that a saved setting changed.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "controls/ControlError.h"

class QWidget;

namespace controls {

class IHostSite {
public:
    virtual ~IHostSite() = default;
    // "Controls" of the object the control is placed on, then its "Count".
    virtual std::int32_t ParentControlsCount() = 0;
    // "Controls" with a position: the entry there. A position outside 1 to
    // Count raises OutOfRange; the list is never read past its end.
    virtual QObject* ParentControls(std::int32_t position) = 0;
    // The named saved setting changed, so the next save must ask for it.
    virtual void PropertyChanged(const QString& name) = 0;
};

// The host of a widget is its parent widget; its controls are its child
// widgets in the order they were placed. Change notices go to `changed`.
class WidgetHostSite : public IHostSite {
public:
    WidgetHostSite(QWidget& control, std::function<void(const QString&)> changed)
        : control_(control), changed_(std::move(changed)) {}

    std::int32_t ParentControlsCount() override;
    QObject* ParentControls(std::int32_t position) override;
    void PropertyChanged(const QString& name) override { changed_(name); }

private:
    QList<QWidget*> Controls() const;

    QWidget& control_;
    std::function<void(const QString&)> changed_;
};

// The identity test: a host lists a control itself, so its entry is the
// same object as the control.
inline bool IsSameObject(const QObject* a, const QObject* b) { return a == b; }

// The object seen through the interface of T; NoInterface when it has none.
template <typename T>
T* ViewAs(QObject* object) {
    T* view = qobject_cast<T*>(object);
    if (view == nullptr)
        throw ControlError(ErrorKind::NoInterface, std::string("the object is no ") + T::staticMetaObject.className());
    return view;
}

}  // namespace controls
