// The search's helpers: how many the time of requests calls for, and that
// with any number of them listing folders and asking facts ahead the search
// reports what the walk alone reports, in its order, asking nothing twice.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "fileclasses/FactsAhead.h"
#include "fileclasses/RequestClock.h"
#include "fileclasses/WalkPool.h"
#include "platform/Process.h"
#include "tests/search/WalkSupport.h"
#include "tests/support/TempTree.h"

namespace {

using namespace std::chrono_literals;
using search::RequestTime;
using testsupport::TempTree;
using walktest::Recorder;
using walktest::Search;

std::vector<RequestTime> Times(std::size_t count, RequestTime time) { return std::vector<RequestTime>(count, time); }

std::vector<RequestTime> Joined(std::vector<RequestTime> first, const std::vector<RequestTime>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The thread's own time on a processor, in the system's units read right:
// a busy loop counts, a sleep does not (and, where counted, is a wait).
TEST(ThreadUsage, CountsTheThreadsTimeOnAProcessorAndItsWaits) {
    const auto start = platform::ThreadUsage();
    ASSERT_TRUE(start.has_value());
    const auto wall = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - wall < 100ms) {
    }
    const auto busy = platform::ThreadUsage();
    std::this_thread::sleep_for(100ms);
    const auto slept = platform::ThreadUsage();
    ASSERT_TRUE(busy && slept);
    EXPECT_GT(busy->cpu - start->cpu, 30ms);  // the machine may lend the thread less than all of it
    EXPECT_LE(busy->cpu - start->cpu, std::chrono::steady_clock::now() - wall);
    EXPECT_LT(slept->cpu - busy->cpu, 30ms);
    if (busy->waits && slept->waits) {
        EXPECT_GT(*slept->waits, *busy->waits);
    }
}

TEST(RequestClock, HelpersFollowTheShareOfTimeSpentWaiting) {
    const RequestTime warm{20us, 18us, true}, cold{100us, 20us, true}, share{3ms, 50us, true};
    struct Case {
        const char* what;
        std::vector<RequestTime> times;
        std::size_t helpers;
    };
    const Case cases[] = {
        {"too few to tell", Times(7, share), 1},
        {"answered from memory", Times(32, warm), 1},
        {"made to wait for a processor, never for the disk", Times(32, {200us, 20us, false}), 1},
        {"waiting half the time", Times(32, {40us, 20us, true}), 2},
        {"a cold disk", Times(32, cold), 5},
        {"a share a millisecond away, up to the cap", Times(32, share), search::kMostHelpers},
        {"no processor time on record", Times(32, {3ms, 0us, true}), 1},
        {"only the last 32 count", Joined(Times(32, share), Times(32, warm)), 1},
        // 1,920 µs in all, 640 of them work.
        {"some waiting, some not", Joined(Times(16, cold), Times(16, {20us, 5us, false})), 3},
    };
    for (const Case& c : cases) EXPECT_EQ(search::HelpersFor(c.times), c.helpers) << c.what;
    EXPECT_EQ(search::HelpersFor(Times(32, cold), 4), 4u);
}

// Whether the helpers or the search ask a file, each is asked once: what
// the helpers asked and what the search asked itself add up to the files.
TEST(FactsAhead, EveryFileAskedOnceByTheHelpersOrTheSearch) {
    TempTree tree;
    std::vector<std::string> names;
    for (int i = 0; i < 600; ++i) {
        names.push_back("f" + std::to_string(i));
        tree.Add(names.back(), std::string(static_cast<std::size_t>(i % 7), 'x'));
    }
    tree.MapDrive('X');
    const std::vector<std::string_view> views(names.begin(), names.end());
    for (const std::size_t helpers : {1, 3, 8}) {
        SCOPED_TRACE(helpers);
        const platform::WalkFolder folder = platform::WalkFolder::Open("X:\\");
        std::optional<search::WalkPool> pool(std::in_place, helpers);
        search::FactsAhead facts(*pool);
        const auto offered = facts.Offer(folder, views);
        // Let the helpers begin, so that both sides ask.
        for (int wait = 0; wait < 5000 && facts.HelperAsks() == 0; ++wait) std::this_thread::sleep_for(1ms);
        std::size_t own = 0;
        for (std::size_t k = 0; k < views.size(); ++k) {
            const auto* asked = offered->Take(k);
            if (asked == nullptr) ++own;
            const auto got = asked != nullptr ? *asked : folder.Facts(views[k]);
            ASSERT_TRUE(got.has_value()) << k;
            EXPECT_EQ(got->size, static_cast<std::int64_t>(k % 7)) << k;
        }
        offered->Withdraw();
        facts.Retire(offered);
        pool.reset();  // each helper has counted what it asked
        EXPECT_GT(facts.HelperAsks(), 0u);
        EXPECT_EQ(facts.HelperAsks() + own, views.size());
    }
}

// A tree of many small folders at several depths, with files the pattern
// leaves out and a folder it skips.
void MakeForest(TempTree& tree) {
    for (int i = 0; i < 60; ++i) {
        const std::string top = "T" + std::to_string(i) + "/";
        tree.Add(top + "a.mp3", std::string(static_cast<std::size_t>(i), 'x'));
        tree.Add(top + "skip.txt");
        if (i % 4 == 0) tree.Add(top + "node_modules/n.mp3");
        for (int j = 0; j < i % 5; ++j) {
            tree.Add(top + "S" + std::to_string(j) + "/b.MP3", "bb");
            if (j == 2) tree.Add(top + "S2/deep/er/c.mp3");
        }
    }
    tree.Add("root.mp3", "r");
    tree.MapDrive('X');
}

search::SearchEnd SearchForest(Recorder& recorder, bool factsAhead, std::size_t helpers) {
    search::SearchOptions options{true, false, factsAhead, helpers};
    options.skipFolders = {"node_modules"};
    return search::SearchTree("X:\\*.mp3", options, recorder);
}

TEST(WalkPool, RowsTheirOrderAndFactsAsTheWalkAlone) {
    TempTree tree;
    MakeForest(tree);
    Recorder alone;
    SearchForest(alone, false, 0);
    EXPECT_EQ(alone.files.size(), 205u);
    const int before = testsupport::OpenDescriptorCount();
    for (const bool factsAhead : {false, true})
        for (const std::size_t helpers : {1, 2, 8}) {
            SCOPED_TRACE(std::to_string(helpers) + (factsAhead ? " helpers, facts ahead" : " helpers"));
            Recorder pooled;
            EXPECT_EQ(SearchForest(pooled, factsAhead, helpers), search::SearchEnd::Complete);
            EXPECT_EQ(pooled.order, alone.order);
            EXPECT_EQ(pooled.sizes, alone.sizes);
            Recorder stopped;
            stopped.stopAfter = 50;
            EXPECT_EQ(SearchForest(stopped, factsAhead, helpers), search::SearchEnd::Stopped);
            EXPECT_EQ(stopped.files, std::vector<std::string>(alone.files.begin(), alone.files.begin() + 50));
            EXPECT_EQ(testsupport::OpenDescriptorCount(), before);
        }
}

// A folder removed after its parent was listed and before anyone opened it
// is reported in its place, in the system's words, as the walk alone does.
TEST(WalkPool, AFolderRemovedBeforeItIsOpenedIsReportedInItsPlace) {
    std::vector<std::string> order[2];
    for (const std::size_t helpers : {0, 4}) {
        TempTree tree({"A/a.mp3", "B/b.mp3", "B/in/c.mp3", "C/c.mp3"});
        tree.MapDrive('X');
        struct Removing : Recorder {
            void Listed(std::string_view folder, std::size_t) override {
                if (folder == "X:\\") std::filesystem::remove_all(gone);
            }
            std::filesystem::path gone;
        } recorder;
        recorder.gone = tree.path("B");
        EXPECT_EQ(Search("X:\\*.mp3", recorder, false, false, helpers), search::SearchEnd::Complete);
        order[helpers > 0] = recorder.order;
    }
    ASSERT_EQ(order[0].size(), 3u);
    EXPECT_EQ(order[0][0], "X:\\A\\a.mp3");
    EXPECT_EQ(order[0][1].rfind("X:\\B\\: ", 0), 0u) << order[0][1];
    EXPECT_EQ(order[0][2], "X:\\C\\c.mp3");
    EXPECT_EQ(order[1], order[0]);
}

}  // namespace
