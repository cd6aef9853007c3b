// File object properties worked out from the name text alone; none fails.
#include "fileclasses/clsFile.h"
#include "fsutil/ts.h"

std::string clsFile::sName() const { return ts::GetPathPart(msFilename, ts::fpName); }

std::string clsFile::sNameAndExtension() const { return ts::GetPathPart(msFilename, ts::fpName + ts::fpExtension); }

std::string clsFile::sExtension() const { return ts::GetPathPart(msFilename, ts::fpExtension); }

std::string clsFile::sPath() const { return ts::GetPathPart(msFilename, ts::fpPath); }

std::string clsFile::sDriveLetter() const {
    const int drive = api::PathGetDriveNumberA(msFilename.c_str());
    if (drive < 0) return {};
    return std::string(1, static_cast<char>('A' + drive)) + ':';
}

std::string clsFile::sPathRoot() const {
    std::string root = ts::GetPathRoot(msFilename);
    const bool blank = root.find_first_not_of(' ') == std::string::npos;
    if (!blank && root.back() != '\\') root += '\\';
    return root;
}

bool clsFile::bUNC() const { return api::PathIsUNCA(msFilename.c_str()) != 0; }

bool clsFile::bUNCServer() const { return api::PathIsUNCServerA(msFilename.c_str()) != 0; }

bool clsFile::bUNCServerShare() const { return api::PathIsUNCServerShareA(msFilename.c_str()) != 0; }
