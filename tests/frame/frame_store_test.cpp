// The frame's saved settings, through the front end's property store.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#endif

#include "FakePlatform.h"
#include "StoreFile.h"

namespace {

using controls::ControlError;
using controls::ErrorKind;
using frametest::FakePlatform;
using frametest::LogicFrame;
using frametest::StoreFile;

struct FrameStore : ::testing::Test {
    LogicFrame frame;
    FakePlatform platform{frame};
};

TEST_F(FrameStore, InitAndReadNeitherNotifyNorRepaint) {
    StoreFile file;
    file.Put("BorderWidth", "3");
    platform.Clear();
    frame.UserControl_InitProperties();
    auto bag = file.Bag();
    frame.UserControl_ReadProperties(bag);
    EXPECT_TRUE(platform.log.empty());
}

TEST_F(FrameStore, SavedSettingsLoadBack) {
    const std::int32_t cases[][3] = {
        {6, 1, 15}, {0, 0, 0}, {10, 3, 0x800F}, {-1, INT_MAX, INT_MIN}, {INT_MAX, -7, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c[0]) + " " + std::to_string(c[1]) + " " + std::to_string(c[2]));
        StoreFile file;
        platform.paintOnRefresh = false;  // a paint of width INT_MAX fails
        frame.SetBorderStyle(c[0]);
        frame.SetBorderWidth(c[1]);
        frame.SetBorderEdge(c[2]);
        auto out = file.Bag();
        frame.UserControl_WriteProperties(out);

        LogicFrame loaded;
        auto in = file.Bag();
        loaded.UserControl_ReadProperties(in);
        EXPECT_EQ(loaded.BorderStyle(), c[0]);
        EXPECT_EQ(loaded.BorderWidth(), c[1]);
        EXPECT_EQ(loaded.BorderEdge(), c[2]);
    }
}

TEST_F(FrameStore, DefaultsAreLeftOutOfTheFile) {
    StoreFile file;
    frame.UserControl_InitProperties();  // 6, 1, 15
    auto bag = file.Bag();
    frame.UserControl_WriteProperties(bag);
    EXPECT_TRUE(file.Has("BorderStyle"));
    EXPECT_FALSE(file.Has("BorderWidth"));
    EXPECT_FALSE(file.Has("BorderEdge"));
}

TEST_F(FrameStore, MissingSettingsLoadTheirDefaults) {
    StoreFile file;
    file.Put("BorderWidth", "3");
    auto bag = file.Bag();
    frame.UserControl_ReadProperties(bag);
    EXPECT_EQ(frame.BorderStyle(), 0);  // no edge lines
    EXPECT_EQ(frame.BorderWidth(), 3);
    EXPECT_EQ(frame.BorderEdge(), 15);
}

TEST_F(FrameStore, BadStoredValueRaisesAndKeepsWhatWasReadBefore) {
    const struct {
        const char* width;
        ErrorKind kind;
    } cases[] = {
        {"abc", ErrorKind::TypeMismatch},
        {"", ErrorKind::TypeMismatch},
        {"3000000000", ErrorKind::Overflow},
        {"-2147483649", ErrorKind::Overflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        StoreFile file;
        file.Put("BorderStyle", "9");
        file.Put("BorderWidth", c.width);
        file.Put("BorderEdge", "3");
        frame.UserControl_InitProperties();
        auto bag = file.Bag();
        try {
            frame.UserControl_ReadProperties(bag);
            ADD_FAILURE() << "no error";
        } catch (const ControlError& error) {
            EXPECT_EQ(error.Kind(), c.kind);
        }
        EXPECT_EQ(frame.BorderStyle(), 9);
        EXPECT_EQ(frame.BorderWidth(), 1);
        EXPECT_EQ(frame.BorderEdge(), 15);
    }
}

TEST(SettingsStore, UnwritableFileRaises) {
    StoreFile file;
    ASSERT_TRUE(file.MakeUnwritable());
    auto bag = file.Bag();
    try {
        bag.WriteProperty("BorderWidth", 3, 1);
        ADD_FAILURE() << "no error";
    } catch (const ControlError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::StoreFailed);
    }
}

#ifndef _WIN32
// Only a regular file of at most 1 MiB is read: a FIFO without a writer
// would block the window for ever, a huge file fill its memory. Anything
// else leaves the defaults, says why, and refuses writes.
TEST(SettingsStore, OnlyARegularFileOfASaneSizeIsRead) {
    const std::string ini = "[frame1]\nBorderWidth=7\n";
    const auto write = [&ini](const std::string& path, std::size_t size) {
        std::ofstream(path) << ini << std::string(size - ini.size(), '\n');
    };
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* problem;  // nullptr: read
    };
    const Case cases[] = {
        {"FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, "it is no regular file"},
        {"folder", [](const std::string& path) { ASSERT_EQ(mkdir(path.c_str(), 0755), 0); }, "it is a folder"},
        {"sparse, 1 MiB and a byte",
         [&ini](const std::string& path) {
             std::ofstream(path) << ini;
             ASSERT_EQ(truncate(path.c_str(), (1 << 20) + 1), 0);
         },
         "it is larger than 1 MiB"},
        {"1 MiB", [&write](const std::string& path) { write(path, 1 << 20); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreFile file;
        c.make(file.Path());
        auto bag = file.Bag();
        if (c.problem == nullptr) {
            EXPECT_EQ(bag.Problem(), "");
            EXPECT_EQ(controls::ToInt32(bag.ReadProperty("BorderWidth", 1)), 7);
            continue;
        }
        EXPECT_NE(bag.Problem().find(c.problem), std::string::npos) << bag.Problem();
        EXPECT_EQ(controls::ToInt32(bag.ReadProperty("BorderWidth", 1)), 1);
        EXPECT_THROW(bag.WriteProperty("BorderWidth", 3, 1), ControlError);
    }
}

// The file is judged as opened, not by its name: one swapped after the
// store read it (for a FIFO without a writer, a sparse file of 300 MB) is
// neither read, nor waited for, nor written over; the store keeps what it
// read, and a write goes into the file as it is now, others' values kept.
TEST(SettingsStore, AFileSwappedAfterReadingIsNotReadNorWrittenOver) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* problem;
    };
    const Case cases[] = {
        {"FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, "it is no regular file"},
        {"300 MB",
         [](const std::string& path) {
             std::ofstream(path) << "[frame1]\nBorderWidth=9\n";
             ASSERT_EQ(truncate(path.c_str(), 300 << 20), 0);
         },
         "it is larger than 1 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreFile file;
        file.Put("BorderWidth", "7");
        auto bag = file.Bag();
        const std::string swapped = file.Path() + ".new";
        c.make(swapped);
        ASSERT_EQ(rename(swapped.c_str(), file.Path().c_str()), 0);
        EXPECT_EQ(controls::ToInt32(bag.ReadProperty("BorderWidth", 1)), 7);
        try {
            bag.WriteProperty("BorderStyle", 3, 0);
            ADD_FAILURE() << "no error";
        } catch (const ControlError& error) {
            EXPECT_EQ(error.Kind(), ErrorKind::StoreFailed);
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
        struct stat info {};
        ASSERT_EQ(lstat(file.Path().c_str(), &info), 0);
        EXPECT_EQ(S_ISFIFO(info.st_mode), std::string(c.what) == "FIFO");
        if (S_ISREG(info.st_mode)) {
            EXPECT_EQ(info.st_size, 300 << 20);
        }
    }

    // Written meanwhile by another store: kept beside this one's change.
    StoreFile file;
    file.Put("BorderWidth", "7");
    auto bag = file.Bag();
    file.Put("BorderEdge", "3");
    bag.WriteProperty("BorderStyle", 2, 0);
    auto again = file.Bag();
    EXPECT_EQ(controls::ToInt32(again.ReadProperty("BorderWidth", 1)), 7);
    EXPECT_EQ(controls::ToInt32(again.ReadProperty("BorderEdge", 15)), 3);
    EXPECT_EQ(controls::ToInt32(again.ReadProperty("BorderStyle", 0)), 2);
}
#endif

}  // namespace
