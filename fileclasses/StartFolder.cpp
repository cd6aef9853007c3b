#include "fileclasses/StartFolder.h"

#include "fsutil/ts.h"
#include "platform/HostPaths.h"

namespace search {

namespace {

using Failure = StartFolder::Failure;

Failure FailureOf(platform::WalkFolder::Failure why) {
    using Why = platform::WalkFolder::Failure;
    switch (why) {
        case Why::None: return Failure::None;
        case Why::Missing: return Failure::Missing;
        case Why::NotFolder: return Failure::NotFolder;
        case Why::Link: return Failure::Link;
        case Why::Unreadable: return Failure::Unreadable;
    }
    return Failure::Unreadable;
}

// Takes the opened folder, or the reason it failed at `at`; true when open.
// A folder that opened but cannot be listed fails too: nothing could be found in it.
bool Take(StartFolder& start, platform::WalkFolder folder, std::size_t at) {
    start.failure = FailureOf(folder.Why());
    start.failedAt = start.Opened() ? 0 : at;
    start.error = folder.Error();
    start.problem = folder.Problem();
    start.folder = std::move(folder);
    return start.Opened();
}

// Only the last folder is listed: one the user may pass through but not
// list still leads on to the next.
bool LeadsOn(const StartFolder& start) {
    return start.Opened() || (start.failure == Failure::Unreadable && start.folder.IsOpen());
}

}  // namespace

StartFolder OpenStart(const StartRequest& request) {
    StartFolder start;
    const auto windows = platform::FromUserFolder(request.folder);
    if (!windows) {
        start.failure = Failure::NoDrive;
        return start;
    }
    start.text = ts::EnsureEndsWith(*windows, "\\");
    // The folder typed is the user's: links on its way are followed.
    Take(start, platform::WalkFolder::Open(start.text), 0);
    for (std::size_t i = 0; i < request.subfolders.size() && LeadsOn(start); ++i) {
        const std::string& name = request.subfolders[i];
        if (request.beforeOpen) request.beforeOpen(name);
        platform::WalkFolder below = start.folder.OpenBelow(name, request.followLinks);
        start.text += name + "\\";
        Take(start, std::move(below), i + 1);
    }
    return start;
}

}  // namespace search
