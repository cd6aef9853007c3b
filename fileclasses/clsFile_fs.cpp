// File object properties that ask the file system, afresh on every read.
// None throws: a file that cannot be reached gives the neutral values.
#include <exception>

#include "fileclasses/clsFile.h"
#include "fsutil/ts.h"
#include "platform/runtime/FileNumbers.h"

namespace {

// The root as the volume functions take it: none at all for an empty one,
// which they answer for the current drive.
const char* RootArgument(const std::string& root) { return root.empty() ? nullptr : root.c_str(); }

}  // namespace

bool clsFile::bFixedDisk() const { return ts::GetOpenFileInfo(msFilename).fFixedDisk != 0; }

rt::Date clsFile::dCreated() const { return ts::FileTimeToDate(ts::GetFileInfo(msFilename).ftCreationTime); }

rt::Date clsFile::dLastAccessed() const { return ts::FileTimeToDate(ts::GetFileInfo(msFilename).ftLastAccessTime); }

// Looked up by the short name, the form that reaches every file.
rt::Date clsFile::dLastModified() const {
    return ts::FileTimeToDate(ts::GetFileInfo(ts::ShortFileName(msFilename)).ftLastWriteTime);
}

std::string clsFile::sExpandedName() const { return ts::ExpandedFileName(msFilename); }

std::string clsFile::sShortName() const { return ts::ShortFileName(msFilename); }

void clsFile::eAttributes(std::int32_t vData) {
    api::SetFileAttributesA(msFilename.c_str(), static_cast<api::DWORD>(vData));
}

std::int32_t clsFile::eAttributes() const { return ts::GetAttributes(msFilename); }

// The length by name; when that fails, by opening the file; 0 when both do.
std::int64_t clsFile::lSize() const {
    try {
        return rt::FileLength(msFilename);
    } catch (const std::exception&) {
    }
    try {
        return ts::FileLengthByOpen(msFilename);
    } catch (const std::exception&) {
        return 0;
    }
}

bool clsFile::bNetworkPath() const { return api::PathIsNetworkPathA(msFilename.c_str()) != 0; }

std::int32_t clsFile::eVolumeType() const {
    return static_cast<std::int32_t>(api::GetDriveTypeA(RootArgument(sPathRoot())));
}

std::int32_t clsFile::lVolumeSerialNo() const {
    return static_cast<std::int32_t>(ts::GetFileInfo(msFilename).dwVolumeSerialNumber);
}

std::string clsFile::sVolumeName() const { return ts::GetVolumeInfo(sPathRoot()).sVolumeLabel; }
