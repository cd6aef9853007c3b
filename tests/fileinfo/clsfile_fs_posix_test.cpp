// The file object on what only Linux has: permissions, FIFOs, links to
// nothing, names deeper than one path can name.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/fileinfo/DriveFixtures.h"
#include "tests/fileinfo/FileFixtures.h"
#include "tests/support/DeepChain.h"

namespace fs = std::filesystem;
using namespace fileinfo_test;

namespace {

TEST_F(ClsFileFs, ALinkToNothingGivesTheFailureValues) {
    fs::create_symlink(tree.path("gone"), tree.path("dangling"));
    const clsFile file = File("dangling");
    EXPECT_DOUBLE_EQ(file.dLastModified(), -109205.0);
    EXPECT_EQ(file.lSize(), 0);
    EXPECT_EQ(file.eAttributes(), -1);
    EXPECT_EQ(file.sShortName(), kBlankBuffer);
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

// Root reads every file whatever its mode. While this lives, the calling
// thread does without the two capabilities that let it, so that a mode of
// 000 holds for root too; everyone else has them not.
class WithoutReadOverride {
public:
    WithoutReadOverride() {
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~WithoutReadOverride() {
        if (lowered_) syscall(SYS_capset, &header_, saved_);
    }
    WithoutReadOverride(const WithoutReadOverride&) = delete;
    WithoutReadOverride& operator=(const WithoutReadOverride&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

// Nobody may read the file, yet its dates are the file system's: they are
// asked by path, as the command line asks them.
TEST_F(ClsFileFs, DatesOfAFileNobodyMayRead) {
    tree.Add("sealed.txt", "x");
    fileinfo_test::SetTimes(tree.path("sealed.txt"), k1999_12_31_23_59_59, k2021_03_04_05_06_07, 0);
    fs::permissions(tree.path("sealed.txt"), fs::perms::none);
    const WithoutReadOverride asNobody;
    const int probe = open(tree.path("sealed.txt").c_str(), O_RDONLY | O_CLOEXEC);
    if (probe >= 0) close(probe);
    if (probe >= 0) GTEST_SKIP() << "this process reads a file of mode 000 (root keeps CAP_DAC_OVERRIDE here)";
    const clsFile file = File("sealed.txt");
    EXPECT_DOUBLE_EQ(file.dLastModified(), kDate2021_03_04_05_06_07);
    EXPECT_DOUBLE_EQ(file.dLastAccessed(), kDate1999_12_31_23_59_59);
    EXPECT_NE(file.dCreated(), -109205.0);
    EXPECT_EQ(file.lVolumeSerialNo(), File("f.txt").lVolumeSerialNo());
    EXPECT_EQ(file.sExpandedName(), kBlankBuffer);  // it reads the file: refused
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

}  // namespace
