// Temporary trees mapped to drive T:, for the file tests of both backends
// and of Linux alone: the layer's queries and the file object.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fileclasses/clsFile.h"
#include "fsutil/ts.h"
#include "platform/HostPaths.h"
#include "platform/runtime/DateValue.h"
#include "tests/support/TempTree.h"

namespace fileinfo_test {

using testsupport::TempTree;

inline constexpr std::int64_t k2021_03_04_05_06_07 = 1614834367;
inline constexpr std::int64_t k1999_12_31_23_59_59 = 946684799;
inline const double kDate2021_03_04_05_06_07 = *rt::MakeDate({2021, 3, 4, 5, 6, 7});
inline const double kDate1999_12_31_23_59_59 = *rt::MakeDate({1999, 12, 31, 23, 59, 59});

class PlatformFiles : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetMappings();
        drive = tree.MapDrive('T');
    }
    void TearDown() override { platform::ResetMappings(); }

    std::int32_t Attributes(const std::string& relative) { return ts::GetAttributes(tree.Windows(relative)); }

    TempTree tree{"f.txt", ".hidden", "dir/", "dir/inner.txt", "music.mp3/x"};
    std::string drive;
};

class ClsFileFs : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetMappings();
        tree.MapDrive('T');
    }
    void TearDown() override { platform::ResetMappings(); }

    clsFile File(const std::string& relative) const { return clsFile(tree.Windows(relative)); }

    TempTree tree{"f.txt", "empty.txt", "dir/"};
};

// Every file-system member, read once; what the descriptor and no-throw
// checks run over.
inline void ReadEveryMember(const clsFile& file) {
    (void)file.bFixedDisk();
    (void)file.dCreated();
    (void)file.dLastAccessed();
    (void)file.sExpandedName();
    (void)file.sShortName();
    (void)file.eAttributes();
    (void)file.lSize();
    (void)file.dLastModified();
    (void)file.bNetworkPath();
    (void)file.eVolumeType();
    (void)file.lVolumeSerialNo();
    (void)file.sVolumeName();
}

}  // namespace fileinfo_test
