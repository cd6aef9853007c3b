// The file object's file-system members on real temporary files, on both
// backends.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fileclasses/clsFile.h"
#include "fsutil/ts.h"
#include "platform/HostPaths.h"
#include "tests/fileinfo/FileFixtures.h"
#include "tests/fileinfo/DriveFixtures.h"
#include "tests/support/Backend.h"
#include "tests/support/TempTree.h"

namespace fs = std::filesystem;
using namespace fileinfo_test;

namespace {

TEST_F(ClsFileFs, DatesOfAFileWhoseTimesWereSet) {
    tree.Add("f.txt", "twelve bytes");
    const std::time_t before = std::time(nullptr);
    tree.Add("new.txt", "x");
    const std::time_t after = std::time(nullptr);
    fileinfo_test::SetTimes(tree.path("f.txt"), k2021_03_04_05_06_07, k1999_12_31_23_59_59, 999999999);
    const clsFile file = File("f.txt");
    EXPECT_DOUBLE_EQ(file.dLastModified(), kDate1999_12_31_23_59_59);  // UTC, milliseconds cut
    EXPECT_DOUBLE_EQ(file.dLastAccessed(), kDate2021_03_04_05_06_07);
    EXPECT_EQ(file.lSize(), 12);

    // Birth times cannot be set: the new file's creation lies in the window
    // in which it was made. time() cuts to the whole second, the birth time
    // keeps its milliseconds: the window ends a second after `after`.
    const double created = File("new.txt").dCreated();
    EXPECT_GE(created, *rt::MakeDate({1970, 1, 1, 0, 0, 0}) + static_cast<double>(before) / 86400 - 1e-9);
    EXPECT_LE(created, *rt::MakeDate({1970, 1, 1, 0, 0, 0}) + static_cast<double>(after + 1) / 86400 + 1e-9);
}

TEST_F(ClsFileFs, FileSystemFactsOfAnOrdinaryFile) {
    const clsFile file = File("f.txt");
    const std::uint32_t driveType = api::GetDriveTypeA("T:\\");
    EXPECT_EQ(file.eVolumeType(), static_cast<std::int32_t>(driveType));
    EXPECT_EQ(file.bFixedDisk(), driveType == api::DRIVE_FIXED);
    EXPECT_EQ(file.eAttributes(), 0x20);
    EXPECT_EQ(file.sShortName(), file.sFilename());
    EXPECT_EQ(file.sExpandedName(), file.sFilename());
    EXPECT_FALSE(file.bNetworkPath());
    EXPECT_EQ(file.lVolumeSerialNo(), ts::GetVolumeInfo("T:\\").lSerialNumber);
    EXPECT_EQ(file.sVolumeName(), ts::GetVolumeInfo("T:\\").sVolumeLabel);
    EXPECT_EQ(File("empty.txt").lSize(), 0);
}

TEST_F(ClsFileFs, FailureValuesOfNamesThatReachNoFile) {
    const std::string invalidUtf8 = tree.Windows("bad\xff\xfe.txt");
    std::string veryLong = tree.Windows("");
    while (veryLong.size() < 4000) veryLong += "abcdefghij\\";
    const std::vector<std::string> names = {
        tree.Windows("missing.txt"), tree.Windows("nofolder\\missing.txt"),
        invalidUtf8, veryLong, R"(Q:\unmapped\drive.txt)", R"(\\nobody\share\f.txt)"};
    for (const auto& name : names) {
        SCOPED_TRACE(name.substr(0, 80));
        clsFile file(name);
        EXPECT_FALSE(file.bFixedDisk());
        EXPECT_DOUBLE_EQ(file.dCreated(), -109205.0);
        EXPECT_DOUBLE_EQ(file.dLastAccessed(), -109205.0);
        EXPECT_DOUBLE_EQ(file.dLastModified(), -109205.0);
        EXPECT_EQ(file.lVolumeSerialNo(), 0);
        EXPECT_EQ(file.lSize(), 0);
        EXPECT_EQ(file.eAttributes(), -1);
        EXPECT_EQ(file.sExpandedName(), kBlankBuffer);
        EXPECT_EQ(file.sShortName(), kBlankBuffer);
        EXPECT_EQ(file.sFilename(), name);
        file.eAttributes(0x1);  // nothing to change, nothing thrown
        EXPECT_EQ(file.eAttributes(), -1);
    }
    // Volume facts come from the root alone.
    const clsFile onMappedDrive(tree.Windows("missing.txt"));
    EXPECT_EQ(onMappedDrive.eVolumeType(), static_cast<std::int32_t>(api::GetDriveTypeA("T:\\")));
    const clsFile onUnmappedDrive(R"(Q:\x.txt)");
    EXPECT_EQ(onUnmappedDrive.eVolumeType(), api::DRIVE_NO_ROOT_DIR);
    EXPECT_EQ(onUnmappedDrive.sVolumeName(), kBlankBuffer);
    EXPECT_TRUE(clsFile(R"(\\nobody\share\f.txt)").bNetworkPath());
    EXPECT_FALSE(fs::exists(tree.path("missing.txt")));
}

TEST_F(ClsFileFs, ReadOnlyWrittenAndReadBack) {
    clsFile file = File("f.txt");
    file.eAttributes(0x1);
    EXPECT_EQ(file.eAttributes() & 0x1, 0x1);
    EXPECT_EQ(file.eAttributes(), 0x21);
    file.eAttributes(0x20);
    EXPECT_EQ(file.eAttributes(), 0x20);
}

TEST_F(ClsFileFs, AnLzCompressedFileGivesItsOriginalName) {
    fileinfo_test::WriteLzFile(tree.path("readme.tx_"), 't');
    EXPECT_EQ(File("readme.tx_").sExpandedName(), tree.Windows("readme.txt"));
}

TEST_F(ClsFileFs, ANameOnARegisteredShare) {
    platform::RegisterShare("fileserver", "music", tree.root().string(), true);
    tree.Add("song.mp3", "0123456789");
    const clsFile file(R"(\\fileserver\music\song.mp3)");
    EXPECT_TRUE(file.bNetworkPath());
    EXPECT_EQ(file.eVolumeType(), 4);
    EXPECT_FALSE(file.bFixedDisk());
    EXPECT_EQ(file.sPathRoot(), R"(\\fileserver\music\)");
    EXPECT_EQ(file.lSize(), 10);
    EXPECT_NE(file.dCreated(), -109205.0);
}

TEST_F(ClsFileFs, ARelativeNameDescribesTheCurrentDrive) {
    tree.Add("dir/here.txt", "abc");
    const fs::path saved = fs::current_path();
    fs::current_path(tree.path("dir"));
    const clsFile file("here.txt");
    const std::int32_t volumeType = file.eVolumeType();
    const std::string volumeName = file.sVolumeName();
    const std::int32_t serial = file.lVolumeSerialNo();
    const std::int64_t size = file.lSize();
    fs::current_path(saved);
    EXPECT_EQ(file.sPathRoot(), "");
    EXPECT_EQ(volumeType, static_cast<std::int32_t>(api::GetDriveTypeA("T:\\")));
    EXPECT_EQ(volumeName, ts::GetVolumeInfo("T:\\").sVolumeLabel);
    EXPECT_EQ(serial, ts::GetVolumeInfo("T:\\").lSerialNumber);
    EXPECT_EQ(size, 3);
}

// Mended: the system's own open refuses names of 128 characters and more,
// which made a readable file show 1601, serial 0 and "not a fixed disk".
TEST_F(ClsFileFs, LongNamesKeepTheirDatesSerialAndDisk) {
    std::string relative;
    while (relative.size() < 300 - tree.Windows("").size()) relative += "deep-folder-name\\";
    relative += "file.txt";
    std::string hostRelative = relative;
    for (char& c : hostRelative)
        if (c == '\\') c = '/';
    tree.Add(hostRelative, "long");
    fileinfo_test::SetTimes(tree.path(hostRelative), k2021_03_04_05_06_07, k1999_12_31_23_59_59, 0);
    const clsFile file = File(relative);
    ASSERT_GE(file.sFilename().size(), 300u);
    const clsFile near = File("f.txt");
    EXPECT_DOUBLE_EQ(file.dLastAccessed(), kDate2021_03_04_05_06_07);
    EXPECT_DOUBLE_EQ(file.dLastModified(), kDate1999_12_31_23_59_59);
    EXPECT_NE(file.dCreated(), -109205.0);
    EXPECT_EQ(file.lVolumeSerialNo(), near.lVolumeSerialNo());
    EXPECT_NE(file.lVolumeSerialNo(), 0);
    EXPECT_EQ(file.bFixedDisk(), near.bFixedDisk());
    EXPECT_EQ(file.lSize(), 4);
}

// Mended: the system's limits (OpenFile's 128 bytes, MAX_PATH) were judged
// on the name as typed, so a short name relative to a deep current folder
// showed no dates and its original LZ name read as missing.
TEST_F(ClsFileFs, ShortRelativeNamesOfLongFullNames) {
    const std::string relative = "a-relative-folder\\a.tx_";
    for (const std::size_t full : {128u, 260u}) {
        std::string folder = "rel" + std::to_string(full);
        while (tree.path(folder).string().size() + 1 + relative.size() < full) folder += "/folder";
        tree.Add(folder + "/a-relative-folder/");
        const fs::path lzFile = tree.path(folder + "/a-relative-folder/a.tx_");
        WriteLzFile(lzFile, 't');
        fileinfo_test::SetTimes(lzFile, k2021_03_04_05_06_07, k1999_12_31_23_59_59, 0);
        const fs::path saved = fs::current_path();
        fs::current_path(tree.path(folder));
        const clsFile file(relative);
        const std::int64_t size = file.lSize();
        const double modified = file.dLastModified(), created = file.dCreated();
        const std::string expanded = file.sExpandedName();
        fs::current_path(saved);
        EXPECT_EQ(size, 20) << full;
        EXPECT_DOUBLE_EQ(modified, kDate1999_12_31_23_59_59) << full;
        EXPECT_NE(created, -109205.0) << full;
        EXPECT_EQ(expanded, "a-relative-folder\\a.txt") << full;
    }
}

// Mended: a 32-bit size showed files of 2 GiB and more wrong or negative.
TEST_F(ClsFileFs, SizesOfFiveGibibytes) {
    tree.Add("sparse.bin");
    fs::resize_file(tree.path("sparse.bin"), 5368709120LL);
    EXPECT_EQ(File("sparse.bin").lSize(), 5368709120LL);
    EXPECT_EQ(ts::FileLengthByOpen(tree.Windows("sparse.bin")), 5368709120LL);
    const auto info = ts::GetFileInfo(tree.Windows("sparse.bin"));
    EXPECT_EQ(info.nFileSizeHigh, 1u);
    EXPECT_EQ(info.nFileSizeLow, 0x40000000u);
}

TEST_F(ClsFileFs, NoDescriptorStaysOpen) {
    const clsFile existing = File("f.txt");
    const clsFile missing = File("missing.txt");
    ReadEveryMember(existing);  // anything opened once for good is open before the count
    const int before = testsupport::OpenDescriptorCount();
    // Enough rounds to run out of descriptors on Linux; under Wine each query
    // crosses to the Wine server, and the exact count shows a leak anyway.
    const int rounds = testsupport::UnderWine() ? 100 : 10000;
    for (int i = 0; i < rounds; ++i) {
        ReadEveryMember(existing);
        ReadEveryMember(missing);
    }
    EXPECT_EQ(testsupport::OpenDescriptorCount(), before);
}

}  // namespace
