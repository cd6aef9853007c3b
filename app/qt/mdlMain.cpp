#include "app/qt/mdlMain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ui/mdlModes.h"

namespace mdlMain {

namespace {

// Qt aborts when it cannot reach a display; say so plainly instead.
bool DisplayReachable() {
    return std::getenv("QT_QPA_PLATFORM") != nullptr || std::getenv("DISPLAY") != nullptr ||
           std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// The toolkit object stands in for preparing the common controls: it must
// exist before any window.
std::unique_ptr<QApplication> PrepareControls(int& argc, char** argv) {
    try {
        return std::make_unique<QApplication>(argc, argv);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

void ShowSearchWindow(frmTestFileSearch& window, const StartRequest& request) {
    if (request.folder) window.StartIn(*request.folder, request.pattern);
    window.show();
    if (request.minimised) window.setWindowState(window.windowState() | Qt::WindowMinimized);
    if (request.search) QTimer::singleShot(0, &window, &frmTestFileSearch::cmdSearch_Click);
}

int Main(int argc, char** argv) {
    // A failure of the identity values does not stop start-up (the toolkit's
    // does, below: without it no window can exist).
    try {
        mdlModes::InitAppInfo();
    } catch (...) {
    }
    if (!DisplayReachable()) {
        std::fprintf(stderr, "tarnwick: no display found; start it on a virtual display: xvfb-run -a %s\n", argv[0]);
        return 1;
    }
    auto application = PrepareControls(argc, argv);
    if (!application) return 1;  // without the toolkit no window can exist
    // Lets the desktop match the window to the installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tarnwick"));

    frmTestFileSearch window;
    // Qt has taken its own options (-platform and the like) out of argv.
    ShowSearchWindow(window, ReadStartArguments(Arguments(argc, argv)));
    return application->exec();
}

}  // namespace mdlMain
