#include "fileclasses/RowQueue.h"

#include <vector>

#include "platform/mAPIConstants.h"

namespace search {

namespace {

constexpr std::size_t kMostFiles = 8192;

}  // namespace

RowQueue::RowQueue(SearchEvents& events, bool everyMatch, std::size_t mostFolders)
    : events_(events), everyMatch_(everyMatch), mostFolders_(mostFolders) {}

// Until the first row is out the walk does not run ahead: whoever reads
// the rows sees one as soon as the first folder with files is done.
// Nor while an open waits for the queued rows to free a descriptor.
bool RowQueue::Room() const {
    return ahead_ != nullptr && found_ && !starved_ && ready_.size() < mostFolders_ && files_ < kMostFiles;
}

template <typename Use>
bool RowQueue::ForEachFile(const Level& level, Use use) const {
    for (std::size_t i = 0; i < level.listing.Size(); ++i) {
        if (!level.listing.Matches(i)) continue;
        const bool folder = (level.listing.Attributes(i) & api::FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (folder && !everyMatch_) continue;
        if (!use(level.listing.Name(i), folder)) return false;
    }
    return true;
}

void RowQueue::AddMessage(std::string text, std::string problem) {
    Ready& message = ready_.emplace_back();
    message.text = std::move(text);
    message.problem = std::move(problem);
}

// The queued folder's files go to the helpers.
void RowQueue::AddFolder(std::string text, Level level) {
    Ready& done = ready_.emplace_back();
    done.text = std::move(text);
    done.level = std::move(level);
    std::vector<std::string_view> names;
    if (!done.level.failed)
        ForEachFile(done.level, [&](std::string_view name, bool) {
            ++done.files;
            if (ahead_ != nullptr) names.push_back(name);
            return true;
        });
    files_ += done.files;
    if (done.files == 0)
        done.level.folder.Close();
    else if (ahead_ != nullptr)
        done.ahead = ahead_->Offer(done.level.folder, std::move(names));
}

// The helpers must be done with a folder before it is closed.
void RowQueue::Settle(Ready& done) {
    if (!done.ahead) return;
    done.ahead->Withdraw();
    ahead_->Retire(done.ahead);
    done.ahead.reset();
}

bool RowQueue::ReportFront() {
    Ready& done = ready_.front();
    bool complete = true;
    if (!done.problem.empty()) {
        events_.CannotRead(done.text, done.problem);
    } else if (done.files > 0) {
        std::size_t k = 0;
        found_ = true;
        complete = ForEachFile(done.level, [&](std::string_view name, bool folder) {
            const auto* asked = done.ahead ? done.ahead->Take(k++) : nullptr;
            return events_.Found({done.text, name, &done.level.folder, asked, folder});
        });
    }
    Settle(done);
    files_ -= done.files;
    ready_.pop_front();
    starved_ = false;  // its folder is closed: the open waiting may succeed
    return complete;
}

}  // namespace search
