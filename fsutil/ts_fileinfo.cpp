// File-system queries and date conversion of module ts. Each query makes
// its platform requests, gives back every handle and file number it took,
// and turns a failure into the neutral value its callers rely on.
#include <algorithm>
#include <exception>
#include <mutex>

#include "fsutil/ts.h"
#include "platform/runtime/FileNumbers.h"

namespace ts {

namespace {

constexpr api::DWORD kBufferSize = 1024;

std::string Blanks(std::size_t size = kBufferSize) { return std::string(size, ' '); }

}  // namespace

api::OFSTRUCT GetOpenFileInfo(const std::string& name) {
    api::OFSTRUCT record{};
    const api::HFILE handle = api::OpenFile(name.c_str(), &record, api::OF_READ);
    api::CloseHandle(handle);
    return record;
}

api::BY_HANDLE_FILE_INFORMATION GetFileInfo(const std::string& name) {
    api::BY_HANDLE_FILE_INFORMATION information{};
    api::OFSTRUCT scratch{};
    const api::HFILE handle = api::OpenFile(name.c_str(), &scratch, api::OF_READ);
    if (handle > 0) api::GetFileInformationByHandle(handle, &information);
    api::CloseHandle(handle);
    return information;
}

rt::Date FileTimeToDate(const api::FILETIME& fileTime) {
    api::SYSTEMTIME systemTime{};
    api::FileTimeToSystemTime(&fileTime, &systemTime);
    return SystemTimeToDate(systemTime);
}

// The fields in their fixed meaning, whatever the locale; milliseconds and
// the day of the week play no part. A record that is no date between the
// years 100 and 9999 (a zero record among them) reads as the first file
// date, the same "unknown" that a file which cannot be opened shows.
rt::Date SystemTimeToDate(const api::SYSTEMTIME& systemTime) {
    const auto date = rt::MakeDate({systemTime.wYear, systemTime.wMonth, systemTime.wDay, systemTime.wHour,
                                    systemTime.wMinute, systemTime.wSecond});
    return date.value_or(rt::kFirstFileDate);
}

std::string ExpandedFileName(const std::string& name) {
    std::string buffer = Blanks();
    api::GetExpandedNameA(name.c_str(), buffer.data(), kBufferSize);
    return TrimNull(buffer);
}

std::string ShortFileName(const std::string& name) {
    // Room for the short name of a deep name too, so that one look at the
    // file does: a short name is seldom longer than the long one (a name of
    // one to three characters may become "AB~1").
    const auto room = static_cast<api::DWORD>(std::max<std::size_t>(kBufferSize, 2 * name.size() + 16));
    std::string buffer = Blanks(room);
    const api::DWORD needed = api::GetShortPathNameA(name.c_str(), buffer.data(), room);
    if (needed == 0) return Blanks();  // the failure value, whatever the room
    // A name too long for the buffer: ask again with the room it needs, so
    // that long names keep their dates.
    if (needed > room) {
        buffer = Blanks(needed);
        api::GetShortPathNameA(name.c_str(), buffer.data(), needed);
    }
    return TrimNull(buffer);
}

std::int32_t GetAttributes(const std::string& name) {
    return static_cast<std::int32_t>(api::GetFileAttributesA(name.c_str()));
}

// The run time's file numbers are one table for the process, and the grid
// asks sizes on several threads: a free number is taken and given back by
// one caller at a time.
std::int64_t FileLengthByOpen(const std::string& name) {
    static std::mutex numbers;
    const std::lock_guard lock(numbers);
    const std::int32_t number = rt::NextFreeFileNumber();
    std::int64_t length = 0;
    try {
        rt::OpenForInput(number, name);
        length = rt::OpenFileLength(number);
    } catch (const std::exception&) {
        length = 0;
    }
    rt::CloseFileNumber(number);
    return length;
}

VolumeInfo GetVolumeInfo(const std::string& rootPath) {
    VolumeInfo info;
    info.sRootPathName = rootPath;
    info.sVolumeLabel = Blanks();
    info.sFileSystemName = Blanks();
    api::DWORD serial = 0, maxComponent = 0, flags = 0;
    api::GetVolumeInformationA(rootPath.empty() ? nullptr : info.sRootPathName.c_str(), info.sVolumeLabel.data(),
                               kBufferSize, &serial, &maxComponent, &flags, info.sFileSystemName.data(), kBufferSize);
    info.sVolumeLabel = TrimNull(info.sVolumeLabel);
    info.sFileSystemName = TrimNull(info.sFileSystemName);
    info.lSerialNumber = static_cast<std::int32_t>(serial);
    info.lMaxComponentLength = static_cast<std::int32_t>(maxComponent);
    info.lFileSystemFlags = static_cast<std::int32_t>(flags);
    return info;
}

}  // namespace ts
