// The run time's file services: the length of a file given by name, and
// files opened for sequential input under small numbers (1 to 255), as the
// run time hands them out. Lengths are 64-bit. Names are Windows path texts,
// reached through the layer's drive and share mappings.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace rt {

// Every failure of a file service: no such file, not measurable, no number
// free, a number not open or already in use.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The length in bytes of the file a name reaches (links followed); raises
// FileError when there is none or it is a folder.
std::int64_t FileLength(const std::string& name);

// The lowest file number not in use; FileError when all are taken.
std::int32_t NextFreeFileNumber();
// Opens a file for sequential input under a free number; FileError when the
// number is invalid or in use, or the file cannot be opened for reading.
void OpenForInput(std::int32_t number, const std::string& name);
// The length in bytes of the file open under a number; FileError when the
// number is not open.
std::int64_t OpenFileLength(std::int32_t number);
// Closes a number; a number that is not open is left alone.
void CloseFileNumber(std::int32_t number);

}  // namespace rt
