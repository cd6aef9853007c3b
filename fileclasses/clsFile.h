// The file object: one file, known only by its full name. It stores that name
// and nothing else; every other property is worked out afresh on each read,
// from the name text or by asking the file system. Nothing is cached, no
// property throws, and failures give fixed neutral values.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/DateValue.h"

class clsFile {
public:
    clsFile() = default;
    explicit clsFile(std::string filename) : msFilename(std::move(filename)) {}

    // Members in slot order.
    bool bFixedDisk() const;
    rt::Date dCreated() const;
    rt::Date dLastAccessed() const;
    std::string sExpandedName() const;
    std::string sShortName() const;
    void sFilename(std::string vData) { msFilename = std::move(vData); }
    const std::string& sFilename() const { return msFilename; }
    // Writes the file's attributes on disk, not the object; failure is ignored.
    void eAttributes(std::int32_t vData);
    std::int32_t eAttributes() const;
    // 64-bit, so that files of 2 GiB and more show their true size.
    std::int64_t lSize() const;
    rt::Date dLastModified() const;
    std::string sName() const;
    std::string sNameAndExtension() const;
    std::string sExtension() const;
    std::string sPath() const;
    std::string sDriveLetter() const;
    std::string sPathRoot() const;
    bool bNetworkPath() const;
    bool bUNCServerShare() const;
    bool bUNCServer() const;
    bool bUNC() const;
    std::int32_t eVolumeType() const;
    std::int32_t lVolumeSerialNo() const;
    std::string sVolumeName() const;

    // The default member: the object used as a plain text reads or writes
    // its name.
    operator const std::string&() const { return msFilename; }
    clsFile& operator=(std::string vData) {
        sFilename(std::move(vData));
        return *this;
    }

private:
    std::string msFilename;
};
