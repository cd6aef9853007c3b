// Rows asked ahead on a pool that grows while the taker finds its rows
// not yet answered and more helpers would answer them sooner.
#include "ui/RowsAhead.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>

#include "platform/Process.h"

namespace ui {

namespace {

using std::chrono::nanoseconds;

// Helpers report their times in batches of some rows and some time: the
// processor time is read once a batch, not twice a row, and on Windows it
// moves in clock ticks of about 16 ms.
constexpr std::int64_t kBatch = 16;
constexpr std::chrono::milliseconds kBatchTime{32};
// Helpers sleeping for lack of room are woken once this many rows are free,
// not for each row taken.
constexpr std::int32_t kWakeRoom = 32;
// Rounds the taker checks its row before it sleeps: a row that is almost
// answered costs no sleep and wake.
constexpr int kSpins = 2000;

// Older times count half as much each time the sums grow by this many rows,
// so the pool follows a disk that warms up or a share that slows down.
constexpr std::int64_t kHalfLife = 256;

void Add(AskTimes& sums, const AskTimes& batch) {
    sums.wall += batch.wall;
    sums.cpu += batch.cpu;
    sums.rows += batch.rows;
    sums.waits = batch.waits < 0 ? -1 : std::max<std::int64_t>(sums.waits, 0) + batch.waits;
    if (sums.rows < kHalfLife) return;
    sums.wall /= 2;
    sums.cpu /= 2;
    sums.rows /= 2;
    if (sums.waits > 0) sums.waits /= 2;
}

bool WaitsOnDevice(const AskTimes& asked) {
    return asked.waits >= 0 ? 2 * asked.waits >= asked.rows : asked.wall > 2 * asked.cpu;
}

std::size_t BesideTaker(unsigned processors) { return processors > 1 ? processors - 1 : 1; }

}  // namespace

std::size_t HelpersWanted(const AskTimes& uncrowded, nanoseconds takerPerRow, unsigned processors, std::size_t cap) {
    if (uncrowded.rows <= 0) return 1;
    const double perRow = static_cast<double>(uncrowded.wall.count()) / static_cast<double>(uncrowded.rows);
    const double period = static_cast<double>(std::max<std::int64_t>(takerPerRow.count(), 1));
    const auto inFlight = static_cast<std::size_t>(std::min(std::ceil(perRow / period), 1e6));
    const bool waitsOnDevice = WaitsOnDevice(uncrowded);
    const std::size_t limit = std::min(waitsOnDevice ? cap : BesideTaker(processors), cap);
    return std::clamp<std::size_t>(inFlight, 1, std::max<std::size_t>(limit, 1));
}

RowsAhead::RowsAhead(std::int32_t count, Ask ask, std::size_t maxHelpers)
    : count_(count), ask_(std::move(ask)), maxHelpers_(maxHelpers), slots_(new Slot[kAhead]) {}

RowsAhead::~RowsAhead() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    room_.notify_all();
    for (auto& helper : helpers_) helper.join();
}

std::size_t RowsAhead::Helpers() const {
    const std::lock_guard lock(mutex_);
    return helpers_.size();
}

RowValues RowsAhead::Take(std::int32_t row) {
    const auto arrived = Clock::now();
    if (row > 1) {
        sums_.takerWork += arrived - lastReturn_;  // only the taker writes these
        if (++sums_.taken == kHalfLife) {
            sums_.takerWork /= 2;
            sums_.taken /= 2;
        }
    }
    if (ClaimForTaker(row)) {
        // Nobody reached it: asked here, and what it throws goes straight up.
        RowValues values = ask_(row);
        Taken(row, true);
        lastReturn_ = Clock::now();
        return values;
    }
    const bool waited = AwaitAsked(row);
    Slot& slot = SlotOf(row);
    RowValues values = std::move(slot.values);
    const std::exception_ptr error = std::exchange(slot.error, nullptr);
    slot.asked.store(false, std::memory_order_relaxed);
    Taken(row, waited);
    lastReturn_ = Clock::now();
    if (error) std::rethrow_exception(error);
    return values;
}

bool RowsAhead::ClaimForTaker(std::int32_t row) {
    const std::lock_guard lock(mutex_);
    if (helpers_.empty() && row < count_ && maxHelpers_ > 0) StartHelper();
    if (row < next_) return false;
    next_ = row + 1;
    return true;
}

// True when the row was not answered yet on arrival. Meanwhile the taker
// asks rows nobody has claimed, as a helper would, while the helpers are no
// more than the processors beside it: where rows keep the processors busy,
// it is one more asking instead of one waiting; where they wait on a
// device, the helpers are many and the taker takes its row the moment it
// is answered, not after a later one.
bool RowsAhead::AwaitAsked(std::int32_t row) {
    const Slot& slot = SlotOf(row);
    if (slot.asked.load(std::memory_order_acquire)) return false;
    while (!slot.asked.load(std::memory_order_acquire) && AskOneAhead()) {
    }
    for (int spin = 0; spin < kSpins; ++spin) {
        if (slot.asked.load(std::memory_order_acquire)) return true;
        if (spin % 64 == 63) std::this_thread::yield();
    }
    std::unique_lock lock(mutex_);
    takerSleepsOn_ = row;
    ready_.wait(lock, [&slot] { return slot.asked.load(std::memory_order_acquire); });
    takerSleepsOn_ = 0;
    return true;
}

bool RowsAhead::AskOneAhead() {
    std::int32_t row = 0;
    {
        const std::lock_guard lock(mutex_);
        if (next_ > count_ || next_ - taken_ > kAhead ||
            helpers_.size() > BesideTaker(std::thread::hardware_concurrency()))
            return false;
        row = next_++;
    }
    Answer(row);
    return true;
}

void RowsAhead::Answer(std::int32_t row) {
    Slot& slot = SlotOf(row);
    try {
        slot.values = ask_(row);
    } catch (...) {
        slot.error = std::current_exception();
    }
    slot.asked.store(true, std::memory_order_release);
}

void RowsAhead::Taken(std::int32_t row, bool helpersBehind) {
    bool wake = false;
    {
        const std::lock_guard lock(mutex_);
        const std::int32_t freeBefore = kAhead - (next_ - 1 - taken_);
        taken_ = row;
        const bool roomNow = freeBefore < kWakeRoom && kAhead - (next_ - 1 - taken_) >= kWakeRoom;
        // A helper asleep for want of room is woken, one at a time, before
        // any is started; then as many are started as are wanted.
        wake = helpersAsleep_ > 0 && (roomNow || helpersBehind);
        if (!wake && helpersBehind && next_ <= count_) {
            const std::size_t wanted =
                HelpersWanted(sums_.uncrowded, sums_.taken > 0 ? sums_.takerWork / sums_.taken : nanoseconds{},
                              std::thread::hardware_concurrency(), maxHelpers_);
            while (helpers_.size() < std::min(wanted, maxHelpers_) && StartHelper()) {
            }
        }
    }
    if (wake) room_.notify_one();
}

// Without another thread to be had (no room for its stack) the rows are
// asked by the helpers there are, or by the taker.
bool RowsAhead::StartHelper() {
    try {
        helpers_.emplace_back(&RowsAhead::Help, this);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void RowsAhead::Help() {
    AskTimes batch;
    auto usageStart = platform::ThreadUsage();
    std::unique_lock lock(mutex_);
    for (;;) {
        ++helpersAsleep_;
        room_.wait(lock, [this] { return stop_ || next_ > count_ || next_ - taken_ <= kAhead; });
        --helpersAsleep_;
        if (stop_ || next_ > count_) return;
        const std::int32_t row = next_++;
        lock.unlock();
        const auto start = Clock::now();
        Answer(row);
        batch.wall += Clock::now() - start;
        const bool batchDone = ++batch.rows >= kBatch && batch.wall >= kBatchTime;
        if (batchDone) {
            const auto usage = platform::ThreadUsage();
            if (usage && usageStart) {
                batch.cpu = usage->cpu - usageStart->cpu;
                if (usage->waits && usageStart->waits)
                    batch.waits = static_cast<std::int64_t>(*usage->waits - *usageStart->waits);
            }
            usageStart = usage;
        }
        lock.lock();
        if (takerSleepsOn_ == row) ready_.notify_one();
        if (batchDone) Record(std::exchange(batch, {}));
    }
}

// Under mutex_.
void RowsAhead::Record(const AskTimes& batch) {
    if (helpers_.size() <= BesideTaker(std::thread::hardware_concurrency())) Add(sums_.uncrowded, batch);
}

}  // namespace ui
