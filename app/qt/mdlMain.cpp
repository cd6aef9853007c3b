#include "app/qt/mdlMain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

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

void ShowSearchWindow(frmTestFileSearch& window, const StartRequest& request, std::function<void()> then) {
    if (request.recursive) window.chkSubDirs()->setChecked(true);
    if (request.folder) window.StartIn(*request.folder, request.pattern);
    window.show();
    if (request.minimised) window.setWindowState(window.windowState() | Qt::WindowMinimized);
    if (!request.search && !then) return;
    // The search holds the window and runs the event loop meanwhile: `then`
    // comes after it, never inside it.
    QTimer::singleShot(0, &window, [&window, search = request.search, then = std::move(then)] {
        if (search) window.cmdSearch_Click();
        if (then) then();
    });
}

int Main(int argc, char** argv) { return RunWindow(argc, argv, {}); }

int RunWindow(int argc, char** argv, const std::function<void(frmTestFileSearch&)>& shown) {
    const StartRequest request = ReadStartArguments(Arguments(argc, argv));
    if (!request.error.empty()) {
        std::fprintf(stderr, "%s\n", UsageErrorText(request).c_str());
        return kExitUsage;
    }
    if (request.help) return std::fputs(UsageText().c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
    // A failure of the identity values does not stop start-up (the toolkit's
    // does, below: without it no window can exist).
    try {
        mdlModes::InitAppInfo();
    } catch (...) {
    }
    // A program started with no arguments at all, not even its name, is still named.
    char ownName[] = "tarnwick";
    char* const program = argc > 0 && argv[0] != nullptr ? argv[0] : ownName;
    if (!DisplayReachable()) {
        std::fprintf(stderr, "tarnwick: no display found; start it on a virtual display: xvfb-run -a %s\n", program);
        return 1;
    }
    // Every argument is ours, so Qt sees the program's name alone: it would
    // take a folder or a pattern that looks like one of its own options
    // (-reverse, -platform, -qwindowtitle) for that option. Its settings
    // still come from the environment (QT_QPA_PLATFORM and the like).
    int toolkitArgc = 1;
    char* toolkitArgv[] = {program, nullptr};
    auto application = PrepareControls(toolkitArgc, toolkitArgv);
    if (!application) return 1;  // without the toolkit no window can exist
    // Lets the desktop match the window to the installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tarnwick"));

    frmTestFileSearch window;
    std::function<void()> then;
    if (shown) then = [&window, &shown] { shown(window); };
    ShowSearchWindow(window, request, std::move(then));
    return application->exec();
}

}  // namespace mdlMain
