// The desktop services as the running system offers them: a private
// session bus with a stand-in file manager, and Qt's URL opener with a
// handler in place of the desktop's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "ui/qt/DesktopServices.h"

namespace {

// Answers ShowItems as a file manager does, and records what it was asked.
class FakeFileManager : public QObject {
    Q_OBJECT

public:
    QStringList shown;
    QString startupId = "unset";

public slots:
    void ShowItems(const QStringList& uris, const QString& id) {
        shown = uris;
        startupId = id;
    }
};

// Receives the URLs that QDesktopServices hands to the "file" scheme.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void Take(const QUrl& url) { urls << url; }
};

// A session bus of the test's own, gone with it.
class PrivateBus {
public:
    PrivateBus() {
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (daemon_.waitForReadyRead(5000)) address_ = QString::fromLatin1(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        daemon_.kill();
        daemon_.waitForFinished();
    }
    QDBusConnection Connect(const QString& name) const { return QDBusConnection::connectToBus(address_, name); }
    bool Running() const { return !address_.isEmpty(); }

private:
    QProcess daemon_;
    QString address_;
};

void WaitFor(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

TEST(SystemDesktop, ShowItemsReachesTheFileManagerThatOwnsTheName) {
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) GTEST_SKIP() << "no dbus-daemon";
    PrivateBus bus;
    ASSERT_TRUE(bus.Running());
    ui::SystemDesktop desktop(bus.Connect("window"));
    EXPECT_FALSE(desktop.HasFileManager());  // nobody owns it yet

    QDBusConnection managerBus = bus.Connect("manager");
    FakeFileManager manager;
    ASSERT_TRUE(managerBus.registerObject("/org/freedesktop/FileManager1", "org.freedesktop.FileManager1", &manager,
                                          QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(managerBus.registerService("org.freedesktop.FileManager1"));
    EXPECT_TRUE(desktop.HasFileManager());

    const QUrl file = QUrl::fromEncoded("file:///tmp/it%27s%20a%0Aname/caf%E9.mp3");
    ASSERT_TRUE(desktop.ShowItems(file));
    WaitFor([&] { return !manager.shown.isEmpty(); });
    EXPECT_EQ(manager.shown, QStringList{"file:///tmp/it%27s%20a%0Aname/caf%E9.mp3"});
    EXPECT_EQ(manager.startupId, "");
    QDBusConnection::disconnectFromBus("manager");
    QDBusConnection::disconnectFromBus("window");
}

TEST(SystemDesktop, WithoutABusThereIsNoFileManager) {
    ui::SystemDesktop desktop(QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "none"));
    EXPECT_FALSE(desktop.HasFileManager());
    EXPECT_FALSE(desktop.ShowItems(QUrl("file:///tmp/x")));
    QDBusConnection::disconnectFromBus("none");
}

// A path goes out as the file URL of its exact bytes: never a bare name an
// opener could read as an option or split at its blanks.
TEST(SystemDesktop, OpenGoesThroughQtsOpenerWithTheBytesUnchanged) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "Take");
    ui::SystemDesktop desktop;
    EXPECT_TRUE(desktop.OpenUrl(QUrl::fromEncoded("file:///tmp/-rf%20%22q%22/caf%E9.mp3")));
    std::string why;
    EXPECT_TRUE(desktop.Open("/tmp/-rf \"q\"/caf\xE9.mp3", why));
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls[0].toEncoded(), "file:///tmp/-rf%20%22q%22/caf%E9.mp3");
    EXPECT_EQ(catcher.urls[1].toEncoded(), "file:///tmp/-rf%20%22q%22/caf%E9.mp3");
}

}  // namespace

#include "desktop_services_test.moc"
