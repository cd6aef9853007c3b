// The POSIX layer's file, attribute and volume answers where Linux alone has
// the machinery: links, modes and the umask, user.DOSATTRIB, devices, the
// mount table, names deeper than one path can name.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/mAPIConstants.h"
#include "fsutil/ts.h"
#include "platform/FolderIdentity.h"
#include "platform/HostPaths.h"
#include "platform/posix/Files.h"
#include "platform/posix/Attributes.h"
#include "platform/posix/MountFactsTable.h"
#include "platform/posix/Mounts.h"
#include "platform/posix/Volumes.h"
#include "platform/runtime/FileNumbers.h"
#include "tests/fileinfo/DriveFixtures.h"
#include "tests/fileinfo/FileFixtures.h"
#include "tests/support/DeepChain.h"
#include "tests/support/TempTree.h"

namespace fs = std::filesystem;
using fileinfo_test::kBlankBuffer;
using fileinfo_test::PlatformFiles;

namespace {

TEST_F(PlatformFiles, AttributesOfLinks) {
    fs::create_symlink(tree.path("dir"), tree.path("dirlink"));
    fs::create_symlink(tree.path("f.txt"), tree.path("filelink"));
    fs::create_symlink(tree.path("gone"), tree.path("dangling"));
    struct Row {
        const char* name;
        std::int32_t attributes;
    };
    const Row rows[] = {
        {"dirlink", 0x410}, {"filelink", 0x20}, {"dangling", -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Attributes(row.name), row.attributes);
    }
}

TEST_F(PlatformFiles, HiddenAndSystemLiveInDosAttrib) {
    if (!fileinfo_test::KeepsUserAttributes(tree.path("f.txt"))) GTEST_SKIP() << "no user attributes here";
    const std::string name = tree.Windows("f.txt");
    EXPECT_TRUE(api::SetFileAttributesA(name.c_str(), 0x2 | 0x4 | 0x20));
    EXPECT_EQ(Attributes("f.txt"), 0x26);
    char stored[16] = {};
    EXPECT_EQ(getxattr(tree.path("f.txt").c_str(), "user.DOSATTRIB", stored, sizeof stored), 3);
    EXPECT_STREQ(stored, "0x6");
    EXPECT_TRUE(api::SetFileAttributesA(name.c_str(), 0x80));
    EXPECT_EQ(Attributes("f.txt"), 0x20);

    // A file server's value: the text, a NUL, then a binary record.
    const std::string serverValue("0x22\0\x03\x00\x01\x02", 9);
    setxattr(tree.path("f.txt").c_str(), "user.DOSATTRIB", serverValue.data(), serverValue.size(), 0);
    EXPECT_EQ(Attributes("f.txt"), 0x22);

    // A leading "." stays hidden whatever is set.
    EXPECT_TRUE(api::SetFileAttributesA(tree.Windows(".hidden").c_str(), 0x80));
    EXPECT_EQ(Attributes(".hidden"), 0x22);
}

TEST_F(PlatformFiles, DosAttribValues) {
    struct Row {
        std::string value;
        api::DWORD bits;
    };
    const Row rows[] = {{"0x2", 0x2},   {"0X6", 0x6},   {"0x27", 0x6}, {"0x1", 0},      {"2", 0},
                        {"0x", 0},      {"0xZZ", 0},    {"", 0},       {std::string("0x4\0\x7f", 5), 0x4},
                        {"0x123456789", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(platform::posix::ParseDosAttrib(row.value), row.bits);
    }
}

TEST_F(PlatformFiles, ReadOnlyGoesToTheWriteBits) {
    const std::string name = tree.Windows("f.txt");
    fs::permissions(tree.path("f.txt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(api::SetFileAttributesA(name.c_str(), 0x1));
    EXPECT_EQ(fs::status(tree.path("f.txt")).permissions(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(Attributes("f.txt"), 0x21);

    const mode_t saved = umask(027);
    EXPECT_TRUE(api::SetFileAttributesA(name.c_str(), 0x20));
    umask(saved);
    EXPECT_EQ(fs::status(tree.path("f.txt")).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                               fs::perms::group_read);

    const auto folderBefore = fs::status(tree.path("dir")).permissions();
    EXPECT_TRUE(api::SetFileAttributesA(tree.Windows("dir").c_str(), 0x1));
    EXPECT_EQ(fs::status(tree.path("dir")).permissions(), folderBefore);

    EXPECT_FALSE(api::SetFileAttributesA(tree.Windows("missing").c_str(), 0x1));
    EXPECT_FALSE(fs::exists(tree.path("missing")));
}

// Attributes are written wherever they are read, beyond the path limit too.
TEST_F(PlatformFiles, AttributesWrittenBeyondThePathLimit) {
    const testsupport::DeepChain chain(tree.root(), 3000);
    platform::MapDrive('X', tree.root().string());
    const std::string name = chain.Bottom() + "deep.mp3";
    ASSERT_EQ(api::GetFileAttributesA(name.c_str()), 0x20u);
    EXPECT_TRUE(api::SetFileAttributesA(name.c_str(), 0x1));
    EXPECT_EQ(api::GetFileAttributesA(name.c_str()), 0x21u);
    EXPECT_TRUE(api::SetFileAttributesA(name.c_str(), 0x20));
    EXPECT_EQ(api::GetFileAttributesA(name.c_str()), 0x20u);
}

// Names equal but for case: the exact case wins, else the first in the
// listing's order.
TEST_F(PlatformFiles, NamesEqualButForCase) {
    tree.Add("Pick/A.txt", "1");
    tree.Add("Pick/a.TXT", "22");
    tree.Add("Pick/a.txt", "333");
    EXPECT_EQ(rt::FileLength(tree.Windows("PICK\\a.txt")), 3);  // exact case
    EXPECT_EQ(rt::FileLength(tree.Windows("pick\\A.TXT")), 1);  // first of the three in order
    EXPECT_EQ(api::GetFileAttributesA(tree.Windows("Pick\\b.txt").c_str()), api::INVALID_FILE_ATTRIBUTES);
}

// Devices, sockets and FIFOs are never opened for a date query, yet their
// dates are real.
TEST_F(PlatformFiles, DevicesFifosAndSocketsAreNotOpened) {
    ASSERT_EQ(mkfifo(tree.path("fifo").c_str(), 0644), 0);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = tree.path("sock").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    for (const std::string& host : {tree.path("fifo").string(), socketPath, std::string("/dev/null")}) {
        SCOPED_TRACE(host);
        api::OFSTRUCT record{};
        const api::HFILE handle = api::OpenFile(platform::FromUserFolder(host)->c_str(), &record, api::OF_READ);
        ASSERT_GT(handle, 0);
        if (host.ends_with("fifo")) {  // a writer finds no reader
            EXPECT_EQ(open(host.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC), -1);
            EXPECT_EQ(errno, ENXIO);
        }
        api::BY_HANDLE_FILE_INFORMATION information{};
        EXPECT_TRUE(api::GetFileInformationByHandle(handle, &information));
        struct stat info {};
        stat(host.c_str(), &info);
        EXPECT_EQ(information.ftLastWriteTime.dwLowDateTime,
                  platform::posix::FileTimeFromUnix(info.st_mtim.tv_sec, info.st_mtim.tv_nsec).dwLowDateTime);
        api::CloseHandle(handle);
    }
    close(listener);
}

// A handle's first query is answered with the facts its open took; every
// later query, and every new open of the name, asks the file system again.
TEST_F(PlatformFiles, OnlyTheFirstQueryOfAHandleAnswersFromItsOpen) {
    using namespace fileinfo_test;
    const std::string name = tree.Windows("f.txt");
    SetTimes(tree.path("f.txt"), 0, k1999_12_31_23_59_59, 0);
    api::OFSTRUCT record{};
    const api::HFILE handle = api::OpenFile(name.c_str(), &record, api::OF_READ);
    ASSERT_GT(handle, 0);
    api::BY_HANDLE_FILE_INFORMATION first{}, second{};
    EXPECT_TRUE(api::GetFileInformationByHandle(handle, &first));
    SetTimes(tree.path("f.txt"), 0, k2021_03_04_05_06_07, 0);
    EXPECT_TRUE(api::GetFileInformationByHandle(handle, &second));
    api::CloseHandle(handle);
    EXPECT_DOUBLE_EQ(ts::FileTimeToDate(first.ftLastWriteTime), kDate1999_12_31_23_59_59);
    EXPECT_DOUBLE_EQ(ts::FileTimeToDate(second.ftLastWriteTime), kDate2021_03_04_05_06_07);

    // Replaced under its name between two opens: the second sees the new file.
    EXPECT_EQ(ts::GetFileInfo(name).nFileSizeLow, 0u);
    tree.Add("g.txt", "longer");
    fs::rename(tree.path("g.txt"), tree.path("f.txt"));
    EXPECT_EQ(ts::GetFileInfo(name).nFileSizeLow, 6u);
}

TEST_F(PlatformFiles, DriveTypesOfFileSystems) {
    struct Row {
        const char* type;
        bool removable;
        std::uint32_t driveType;
    };
    const Row rows[] = {
        {"ext4", false, api::DRIVE_FIXED},      {"ext4", true, api::DRIVE_REMOVABLE},
        {"vfat", true, api::DRIVE_REMOVABLE},   {"nfs4", false, api::DRIVE_REMOTE},
        {"cifs", false, api::DRIVE_REMOTE},     {"fuse.sshfs", false, api::DRIVE_REMOTE},
        {"iso9660", true, api::DRIVE_CDROM},    {"udf", false, api::DRIVE_CDROM},
        {"tmpfs", false, api::DRIVE_RAMDISK},   {"ramfs", false, api::DRIVE_RAMDISK},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(platform::posix::DriveTypeOfFileSystem(row.type, row.removable), row.driveType);
    }
    EXPECT_EQ(platform::posix::FileSystemNameOfMagic(0x6969), "nfs");
    EXPECT_EQ(platform::posix::FileSystemNameOfMagic(0x01021994), "tmpfs");
    EXPECT_EQ(platform::posix::FileSystemNameOfMagic(0xEF53), "");  // ext4: a disk
}

TEST_F(PlatformFiles, DriveTypesOfRoots) {
    platform::RegisterShare("fileserver", "music", tree.root().string(), true);
    platform::RegisterShare("localhost", "local", tree.root().string(), false);
    const std::uint32_t treeType = platform::posix::DriveTypeOfPath(tree.root().string());
    EXPECT_NE(treeType, api::DRIVE_NO_ROOT_DIR);
    struct Row {
        const char* root;
        std::uint32_t driveType;
    };
    const Row rows[] = {
        {"T:\\", treeType},          {"t:/", treeType},           {"T:", api::DRIVE_NO_ROOT_DIR},
        {"T:\\dir\\", 1},            {"Q:\\", 1},                 {"\\\\fileserver\\music\\", api::DRIVE_REMOTE},
        {"\\\\FILESERVER\\Music\\", api::DRIVE_REMOTE},           {"\\\\fileserver\\music", 1},
        {"\\\\localhost\\local\\", treeType},                     {"\\\\nobody\\share\\", 1},
        {"\\\\fileserver\\", 1},     {"", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.root);
        EXPECT_EQ(api::GetDriveTypeA(row.root), row.driveType);
    }
}

// A mount namespace of this process's own, so that its mounts touch nothing
// outside: as root directly, else as root of a new user namespace.
bool PrivateMountNamespace() {
    const auto write = [](const char* file, const std::string& text) {
        const platform::posix::UniqueFd fd(open(file, O_WRONLY | O_CLOEXEC));
        return fd.valid() && ::write(fd.get(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
    };
    if (unshare(CLONE_NEWNS) != 0) {
        const auto uid = getuid();
        const auto gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !write("/proc/self/setgroups", "deny") ||
            !write("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !write("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

using platform::posix::MountFacts;

bool operator==(const MountFacts& a, const MountFacts& b) { return a.driveType == b.driveType && a.serial == b.serial; }

// The table's answer for a file, asked as OpenFile asks it (the mount id of
// the given kind from a statx of a path-only descriptor), and beside it
// what the file system answers at that moment.
MountFacts TableAnswer(platform::posix::MountFactsTable& table, const fs::path& file, unsigned idKind,
                       MountFacts& fresh) {
    const platform::posix::UniqueFd fd(open(file.c_str(), O_PATH | O_CLOEXEC));
    struct statx info {};
    if (!fd.valid() || statx(fd.get(), "", AT_EMPTY_PATH, STATX_TYPE | idKind, &info) != 0) return {};
    fresh = platform::posix::MountFactsOfDescriptor(fd.get()).value_or(MountFacts{});
    return table.Of(fd.get(), info).value_or(MountFacts{});
}

// In a child with its own mounts: a folder covered by a tmpfs, then instead
// by an overlay of two folders on disk, which gets the freed device number
// again (and on kernels before 6.8 the freed mount id too). 0 when the
// watch and the table follow; 77 when no such mount can be made here.
int VolumeFactsAcrossMounts(const fs::path& over, const fs::path& lower) {
    if (!PrivateMountNamespace()) return 77;
    platform::posix::MountTableWatch watch;
    if (!watch.watching() || watch.Changed()) return 6;
    const std::string layers = "lowerdir=" + (lower / "a").string() + ":" + (lower / "b").string();
    for (const unsigned idKind : {STATX_MNT_ID, STATX_MNT_ID_UNIQUE}) {
        platform::posix::MountFactsTable table;
        MountFacts fresh;
        if (!(TableAnswer(table, over, idKind, fresh) == fresh)) return 1;
        const MountFacts disk = fresh;
        if (mount("tarnwick-test", over.c_str(), "tmpfs", 0, nullptr) != 0) return 77;
        if (!watch.Changed() || watch.Changed()) return 6;
        if (!(TableAnswer(table, over, idKind, fresh) == fresh) || fresh.driveType != api::DRIVE_RAMDISK ||
            fresh.serial == disk.serial)
            return 2;
        if (umount(over.c_str()) != 0) return 3;
        if (mount("tarnwick-test", over.c_str(), "overlay", MS_RDONLY, layers.c_str()) != 0) return 77;
        if (!(TableAnswer(table, over, idKind, fresh) == fresh) || fresh.driveType == api::DRIVE_RAMDISK) return 4;
        if (umount(over.c_str()) != 0) return 3;
    }
    return 0;
}

TEST_F(PlatformFiles, VolumeFactsFollowMountChanges) {
    tree.Add("over/");
    tree.Add("lower/a/f");
    tree.Add("lower/b/");
    if (platform::posix::DriveTypeOfPath(tree.root().string()) == api::DRIVE_RAMDISK)
        GTEST_SKIP() << "the temporary folder is itself in memory: a tmpfs over it changes no drive type";
    const pid_t child = fork();
    if (child == 0) _exit(VolumeFactsAcrossMounts(tree.path("over"), tree.path("lower")));
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no mounts of our own here (needs root or user namespaces, tmpfs and overlay)";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: before any mount, 2: over tmpfs, 3: unmounting, 4: over the overlay, 6: the watch";
}

TEST_F(PlatformFiles, VolumeFactsAndTheirSerialNumber) {
    struct statfs info {};
    ASSERT_EQ(statfs(tree.root().c_str(), &info), 0);
    const api::DWORD serial = platform::posix::VolumeSerialFromFsid(static_cast<std::uint32_t>(info.f_fsid.__val[0]),
                                                                    static_cast<std::uint32_t>(info.f_fsid.__val[1]));
    const ts::VolumeInfo volume = ts::GetVolumeInfo(drive);
    EXPECT_EQ(volume.sRootPathName, drive);
    EXPECT_EQ(volume.lSerialNumber, static_cast<std::int32_t>(serial));
    EXPECT_EQ(volume.lMaxComponentLength, static_cast<std::int32_t>(info.f_namelen));
    EXPECT_FALSE(volume.sFileSystemName.empty());
    EXPECT_NE(volume.sFileSystemName, kBlankBuffer);
    EXPECT_EQ(volume.sVolumeLabel.find('\0'), std::string::npos);
    // The handle information of a file on the volume carries the same serial.
    EXPECT_EQ(ts::GetFileInfo(tree.Windows("f.txt")).dwVolumeSerialNumber, serial);

    // A serial with its top bit set reads as negative, bit for bit.
    EXPECT_EQ(platform::posix::VolumeSerialFromFsid(0x80000000u, 0x00000001u), 0x80000001u);
    EXPECT_EQ(static_cast<std::int32_t>(platform::posix::VolumeSerialFromFsid(0xF0F0F0F0u, 0x0F0F0F0Fu)), -1);

    const ts::VolumeInfo missing = ts::GetVolumeInfo(R"(Q:\)");
    EXPECT_EQ(missing.sVolumeLabel, kBlankBuffer);
    EXPECT_EQ(missing.sFileSystemName, kBlankBuffer);
    EXPECT_EQ(missing.lSerialNumber, 0);
    EXPECT_EQ(missing.lMaxComponentLength, 0);
    EXPECT_EQ(missing.lFileSystemFlags, 0);
}

TEST_F(PlatformFiles, EmptyRootsDescribeTheCurrentDrive) {
    const fs::path saved = fs::current_path();
    fs::current_path(tree.path("dir"));
    const ts::VolumeInfo current = ts::GetVolumeInfo("");
    const ts::VolumeInfo named = ts::GetVolumeInfo(drive);
    const std::uint32_t currentType = api::GetDriveTypeA(nullptr);
    fs::current_path(saved);
    EXPECT_EQ(current.sRootPathName, "");
    EXPECT_EQ(current.lSerialNumber, named.lSerialNumber);
    EXPECT_EQ(current.sFileSystemName, named.sFileSystemName);
    EXPECT_EQ(currentType, api::GetDriveTypeA(drive.c_str()));
}

TEST_F(PlatformFiles, MountTable) {
    const auto line = platform::posix::ParseMountInfoLine(
        R"(36 35 98:0 /mnt1 /mnt/with\040blank rw,noatime master:1 shared:2 - ext3 /dev/root rw,errors=continue)");
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->id, 36u);
    EXPECT_EQ(line->major, 98u);
    EXPECT_EQ(line->minor, 0u);
    EXPECT_EQ(line->target, "/mnt/with blank");
    EXPECT_EQ(line->type, "ext3");
    EXPECT_EQ(line->source, "/dev/root");
    EXPECT_EQ(line->options, "rw,noatime");
    EXPECT_FALSE(platform::posix::ParseMountInfoLine("36 35 98:0 /mnt1 /mnt rw,noatime no-separator").has_value());

    const std::vector<platform::posix::MountEntry> mounts = {
        {"a", "/", "ext4", "rw"}, {"b", "/srv", "xfs", "rw"}, {"c", "/srv/music", "nfs", "rw"},
        {"d", "/srv/music", "cifs", "rw"}};
    EXPECT_EQ(platform::posix::LongestPrefixMount(mounts, "/srv/musicbox")->source, "b");
    EXPECT_EQ(platform::posix::LongestPrefixMount(mounts, "/srv/music/x")->source, "d");  // the later one covers
    EXPECT_EQ(platform::posix::LongestPrefixMount(mounts, "/usr")->source, "a");

    const auto holder = platform::posix::MountContaining(tree.root().string());
    ASSERT_TRUE(holder.has_value());
    const std::string canonical = fs::canonical(tree.root()).string();
    EXPECT_EQ(canonical.compare(0, holder->target.size(), holder->target), 0);
    EXPECT_FALSE(platform::posix::MountContaining(tree.path("missing").string()).has_value());
}

}  // namespace
