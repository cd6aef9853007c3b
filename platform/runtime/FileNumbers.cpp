// The run time's file services, on the layer's own file functions, so that
// one copy serves every backend. Single-threaded, like every caller of the
// run time.
#include "platform/runtime/FileNumbers.h"

#include <array>

#include "platform/mAPIConstants.h"
#include "platform/RuntimeServices.h"

namespace rt {

namespace {

constexpr std::int32_t kFirstNumber = 1;
constexpr std::int32_t kLastNumber = 255;
constexpr api::HANDLE kNone = api::INVALID_HANDLE_VALUE;

// The handle open under each number; kNone where none is.
std::array<api::HANDLE, kLastNumber + 1>& Handles() {
    static std::array<api::HANDLE, kLastNumber + 1> handles = [] {
        std::array<api::HANDLE, kLastNumber + 1> all{};
        all.fill(kNone);
        return all;
    }();
    return handles;
}

bool IsValidNumber(std::int32_t number) { return number >= kFirstNumber && number <= kLastNumber; }

std::int64_t Length(const api::BY_HANDLE_FILE_INFORMATION& info) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
}

}  // namespace

std::int64_t FileLength(const std::string& name) {
    const platform::Measurement measured = platform::MeasureName(name);
    if (!measured.reached) throw FileError("cannot measure: " + name + ": " + measured.error);
    if (measured.folder) throw FileError("a folder has no length: " + name);
    return measured.length;
}

std::int32_t NextFreeFileNumber() {
    for (std::int32_t number = kFirstNumber; number <= kLastNumber; ++number)
        if (Handles()[static_cast<std::size_t>(number)] == kNone) return number;
    throw FileError("too many files open");
}

void OpenForInput(std::int32_t number, const std::string& name) {
    if (!IsValidNumber(number)) throw FileError("bad file number");
    api::HANDLE& slot = Handles()[static_cast<std::size_t>(number)];
    if (slot != kNone) throw FileError("file number already open");
    api::OFSTRUCT record{};
    const api::HFILE file = api::OpenFile(name.c_str(), &record, api::OF_READ);
    if (file == api::HFILE_ERROR) throw FileError("cannot open: " + name + " (error " + std::to_string(record.nErrCode) + ")");
    api::BY_HANDLE_FILE_INFORMATION info{};
    if (!api::GetFileInformationByHandle(file, &info) || (info.dwFileAttributes & api::FILE_ATTRIBUTE_DIRECTORY)) {
        api::CloseHandle(file);
        throw FileError("not a file: " + name);
    }
    slot = file;
}

std::int64_t OpenFileLength(std::int32_t number) {
    if (!IsValidNumber(number) || Handles()[static_cast<std::size_t>(number)] == kNone)
        throw FileError("bad file number");
    api::BY_HANDLE_FILE_INFORMATION info{};
    if (!api::GetFileInformationByHandle(Handles()[static_cast<std::size_t>(number)], &info))
        throw FileError("cannot measure");
    return Length(info);
}

void CloseFileNumber(std::int32_t number) {
    if (!IsValidNumber(number)) return;
    api::HANDLE& slot = Handles()[static_cast<std::size_t>(number)];
    if (slot == kNone) return;
    api::CloseHandle(slot);
    slot = kNone;
}

}  // namespace rt
