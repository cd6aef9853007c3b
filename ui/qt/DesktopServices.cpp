#include "ui/qt/DesktopServices.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QStringList>

#include "ui/GridExport.h"

namespace ui {

namespace {

const QString kFileManager = QStringLiteral("org.freedesktop.FileManager1");

QUrl UrlOf(std::string_view hostPath) { return QUrl::fromEncoded(QByteArray::fromStdString(FileUrl(hostPath))); }

}  // namespace

bool SystemDesktop::Open(const std::string& hostPath, std::string&) { return OpenUrl(UrlOf(hostPath)); }

bool SystemDesktop::ShowItem(const std::string& hostPath, std::string&) { return ShowItems(UrlOf(hostPath)); }

bool SystemDesktop::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

bool SystemDesktop::HasFileManager() {
    if (!bus_.isConnected()) return false;
    QDBusConnectionInterface* bus = bus_.interface();
    if (bus == nullptr) return false;
    if (bus->isServiceRegistered(kFileManager)) return true;
    const QDBusReply<QStringList> startable = bus->activatableServiceNames();
    return startable.isValid() && startable.value().contains(kFileManager);
}

// Sent without waiting for the answer: a file manager that is slow to start
// must not hold the window.
bool SystemDesktop::ShowItems(const QUrl& file) {
    QDBusMessage call = QDBusMessage::createMethodCall(kFileManager, QStringLiteral("/org/freedesktop/FileManager1"),
                                                       kFileManager, QStringLiteral("ShowItems"));
    call << QStringList{QString::fromLatin1(file.toEncoded())} << QString();
    return bus_.send(call);
}

}  // namespace ui
