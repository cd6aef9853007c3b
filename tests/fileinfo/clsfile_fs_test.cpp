#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fileclasses/clsFile.h"
#include "fsutil/ts.h"
#include "platform/HostPaths.h"
#include "platform/posix/Volumes.h"
#include "tests/fileinfo/FileFixtures.h"
#include "tests/support/DeepChain.h"
#include "tests/support/TempTree.h"

namespace fs = std::filesystem;
using fileinfo_test::kBlankBuffer;
using testsupport::TempTree;

namespace {

constexpr std::int64_t k2021_03_04_05_06_07 = 1614834367;
constexpr std::int64_t k1999_12_31_23_59_59 = 946684799;
const double kDate2021_03_04_05_06_07 = *rt::MakeDate({2021, 3, 4, 5, 6, 7});
const double kDate1999_12_31_23_59_59 = *rt::MakeDate({1999, 12, 31, 23, 59, 59});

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
void ReadEveryMember(const clsFile& file) {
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
    // in which it was made.
    const double created = File("new.txt").dCreated();
    EXPECT_GE(created, *rt::MakeDate({1970, 1, 1, 0, 0, 0}) + static_cast<double>(before) / 86400 - 1e-9);
    EXPECT_LE(created, *rt::MakeDate({1970, 1, 1, 0, 0, 0}) + static_cast<double>(after) / 86400 + 1e-9);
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
    fs::create_symlink(tree.path("gone"), tree.path("dangling"));
    const std::string invalidUtf8 = tree.Windows("bad\xff\xfe.txt");
    std::string veryLong = tree.Windows("");
    while (veryLong.size() < 4000) veryLong += "abcdefghij\\";
    const std::vector<std::string> names = {
        tree.Windows("missing.txt"), tree.Windows("nofolder\\missing.txt"), tree.Windows("dangling"),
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

TEST_F(ClsFileFs, OddFilesGiveTheTruthOrTheNeutralValue) {
    tree.Add("secret.txt", "hidden bytes");
    fs::permissions(tree.path("secret.txt"), fs::perms::none);
    const clsFile secret = File("secret.txt");
    EXPECT_NO_THROW(ReadEveryMember(secret));
    EXPECT_EQ(secret.lSize(), 12);  // measured by name, without reading
    EXPECT_EQ(secret.eAttributes(), 0x21);

    // A FIFO without a writer must not hang any read.
    ASSERT_EQ(mkfifo(tree.path("fifo").c_str(), 0644), 0);
    const clsFile fifo = File("fifo");
    EXPECT_NO_THROW(ReadEveryMember(fifo));
    EXPECT_EQ(fifo.lSize(), 0);

    const clsFile folder = File("dir");
    EXPECT_NO_THROW(ReadEveryMember(folder));
    EXPECT_EQ(folder.lSize(), 0);
    EXPECT_EQ(folder.eAttributes(), 0x10);

    // Deleted between two reads: each read sees the moment it runs.
    const clsFile doomed = File("f.txt");
    EXPECT_NE(doomed.dLastModified(), -109205.0);
    fs::remove(tree.path("f.txt"));
    EXPECT_DOUBLE_EQ(doomed.dLastModified(), -109205.0);
    EXPECT_EQ(doomed.eAttributes(), -1);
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

// Names past what one system call takes (PATH_MAX) are reached folder by
// folder, so a deep file still shows its real dates, attributes and serial.
TEST_F(ClsFileFs, NamesDeeperThanOnePathCanName) {
    const testsupport::DeepChain chain(tree.root(), 20, std::string(250, 'n'));
    platform::MapDrive('X', tree.root().string());
    const clsFile file(chain.Bottom() + "deep.mp3");
    ASSERT_GT(file.sFilename().size(), 4096u);
    EXPECT_NE(file.dCreated(), -109205.0);
    EXPECT_NE(file.dLastModified(), -109205.0);
    EXPECT_EQ(file.eAttributes(), 0x20);
    EXPECT_EQ(file.lVolumeSerialNo(), File("f.txt").lVolumeSerialNo());
    EXPECT_TRUE(file.bFixedDisk() == File("f.txt").bFixedDisk());
}

// A name longer than the 1024-character text buffer still finds its
// last-write date through its short form.
TEST_F(ClsFileFs, NamesLongerThanTheTextBuffer) {
    std::string hostRelative;
    while (hostRelative.size() < 1500) hostRelative += std::string(200, 'n') + "/";
    hostRelative += "f.txt";
    tree.Add(hostRelative, "x");
    fileinfo_test::SetTimes(tree.path(hostRelative), k2021_03_04_05_06_07, k1999_12_31_23_59_59, 0);
    const clsFile file(tree.Windows(hostRelative));
    EXPECT_EQ(file.sShortName(), file.sFilename());
    EXPECT_DOUBLE_EQ(file.dLastModified(), kDate1999_12_31_23_59_59);
}

// Mended: a 32-bit size showed files of 2 GiB and more wrong or negative.
TEST_F(ClsFileFs, SizesOfFiveGibibytes) {
    tree.Add("sparse.bin");
    ASSERT_EQ(truncate(tree.path("sparse.bin").c_str(), 5368709120LL), 0);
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
    for (int i = 0; i < 10000; ++i) {
        ReadEveryMember(existing);
        ReadEveryMember(missing);
    }
    EXPECT_EQ(testsupport::OpenDescriptorCount(), before);
}

}  // namespace
