// The file object on what only Windows has: files other programs hold open
// without sharing. Wine honours share modes, so these run under Wine.
#include "platform/win32/System.h"

#include <gtest/gtest.h>

#include "tests/fileinfo/DriveFixtures.h"
#include "tests/fileinfo/FileFixtures.h"

using namespace fileinfo_test;

namespace {

// Mended: the dates came from opens for reading, which a file held without
// read sharing refuses (an open mail store, pagefile.sys, a running virtual
// disk): its real size showed beside 1601 dates.
TEST_F(ClsFileFs, AFileHeldWithoutSharingKeepsItsDates) {
    tree.Add("held.pst", "locked");
    SetTimes(tree.path("held.pst"), k2021_03_04_05_06_07, k1999_12_31_23_59_59, 0);
    const std::wstring path = tree.path("held.pst").wstring();
    const HANDLE failed = reinterpret_cast<HANDLE>(api::INVALID_HANDLE_VALUE);
    const HANDLE held = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, failed);
    // The fixture holds: an open for reading is refused.
    const HANDLE reading = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(reading, failed);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));

    const clsFile file = File("held.pst");
    EXPECT_DOUBLE_EQ(file.dLastModified(), kDate1999_12_31_23_59_59);
    EXPECT_DOUBLE_EQ(file.dLastAccessed(), kDate2021_03_04_05_06_07);
    EXPECT_NE(file.dCreated(), -109205.0);
    EXPECT_EQ(file.lSize(), 6);
    EXPECT_EQ(file.lVolumeSerialNo(), File("f.txt").lVolumeSerialNo());
    EXPECT_EQ(file.bFixedDisk(), File("f.txt").bFixedDisk());
    CloseHandle(held);
}

}  // namespace
