// The Linux desktop behind the grid's desktop services: every path goes out
// as a file URL that keeps the exact bytes of its name.
#pragma once

#include <QDBusConnection>
#include <QString>
#include <QUrl>

#include "ui/DesktopServices.h"

namespace ui {

// The running desktop: Qt's URL opener, and the freedesktop
// org.freedesktop.FileManager1 service on the session bus. Without a bus,
// or with no file manager on it, HasFileManager is false.
class SystemDesktop : public DesktopServices {
public:
    explicit SystemDesktop(QDBusConnection bus = QDBusConnection::sessionBus()) : bus_(std::move(bus)) {}

    bool Open(const std::string& hostPath, std::string& why) override;
    // Whether a file manager answers the ShowItems call (owns the name, or
    // the bus can start one).
    bool HasFileManager() override;
    bool ShowItem(const std::string& hostPath, std::string& why) override;

    // Hands the URL to the desktop's URL opener; false when none took it.
    bool OpenUrl(const QUrl& url);
    // Asks the file manager to show its folder with the file selected;
    // false when the call could not be sent.
    bool ShowItems(const QUrl& file);

private:
    QDBusConnection bus_;
};

}  // namespace ui
