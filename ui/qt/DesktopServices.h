// What the grid asks of the desktop: open a file with its default
// application, and show a file in the file manager. The window talks to
// this interface only, so tests can record what would go out.
#pragma once

#include <QDBusConnection>
#include <QString>
#include <QUrl>

namespace ui {

class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    // Hands the URL to the desktop's URL opener; false when none took it.
    virtual bool OpenUrl(const QUrl& url) = 0;
    // Whether a file manager answers the ShowItems call (owns the name, or
    // the bus can start one).
    virtual bool HasFileManager() = 0;
    // Asks the file manager to show its folder with the file selected;
    // false when the call could not be sent.
    virtual bool ShowItems(const QUrl& file) = 0;
};

// The running desktop: Qt's URL opener, and the freedesktop
// org.freedesktop.FileManager1 service on the session bus. Without a bus,
// or with no file manager on it, HasFileManager is false.
class SystemDesktop : public DesktopServices {
public:
    explicit SystemDesktop(QDBusConnection bus = QDBusConnection::sessionBus()) : bus_(std::move(bus)) {}

    bool OpenUrl(const QUrl& url) override;
    bool HasFileManager() override;
    bool ShowItems(const QUrl& file) override;

private:
    QDBusConnection bus_;
};

}  // namespace ui
