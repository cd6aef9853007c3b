// The rows the one-pass walk (fileclasses/SearchWalk.cpp) has found and not
// yet reported: folders whose subfolders are done, in the order their rows
// come, and messages about folders that could not be read, in their place.
// While the queue has room the walk runs ahead of the rows, and the helpers
// ask the queued files' facts meanwhile (fileclasses/FactsAhead.h). The
// queue is bounded in folders (each with files holds a descriptor) and in
// files (each holds its name and facts).
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "fileclasses/FactsAhead.h"
#include "fileclasses/SearchWalk.h"
#include "fileclasses/WalkLevel.h"

namespace search {

class RowQueue {
public:
    // Folders and dot entries the pattern matches are rows too with everyMatch.
    RowQueue(SearchEvents& events, bool everyMatch, std::size_t mostFolders);
    // The facts of queued files are asked ahead there; until then the rows
    // ask them themselves, and the walk does not run ahead.
    void AskWith(FactsAhead& ahead) { ahead_ = &ahead; }

    bool Empty() const { return ready_.empty(); }
    // The walk may run ahead of the rows.
    bool Room() const;
    // An open waits for the queued rows to free a descriptor: no running
    // ahead until the next row is out.
    void Starve() { starved_ = true; }

    // About the folder of `text`, in its place among the rows.
    void AddMessage(std::string text, std::string problem);
    // A folder whose subfolders are done; one without files gives back its
    // descriptor at once.
    void AddFolder(std::string text, Level level);
    // Reports the first in the queue; false when Found asked to stop.
    bool ReportFront();

private:
    // A folder whose rows come next, or a message about one that could not
    // be read. It stays where it is in the deque while the helpers read it.
    struct Ready {
        std::string text;
        std::string problem;  // a message when not empty
        Level level;
        std::size_t files = 0;
        std::shared_ptr<FactsAhead::Folder> ahead;  // its files' facts, asked ahead
    };

    // Calls use(name, folder) for each matching file of the level (and with
    // everyMatch each matching folder), in order, while it returns true.
    template <typename Use>
    bool ForEachFile(const Level& level, Use use) const;
    void Settle(Ready& done);

    SearchEvents& events_;
    FactsAhead* ahead_ = nullptr;
    const bool everyMatch_;
    const std::size_t mostFolders_;
    std::deque<Ready> ready_;
    std::size_t files_ = 0;
    bool found_ = false;    // a folder's rows were reported
    bool starved_ = false;  // an open waits for the queued rows to free a descriptor
};

}  // namespace search
