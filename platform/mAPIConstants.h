// Our own declarations of the operating-system functions, records and
// constants that Tarnwick calls, under their Windows names. Nothing here is
// copied from a platform header: each declaration says what our code passes
// and relies on. The implementations live beside it in platform/: posix/,
// and win32/, which forwards to the real functions.
//
// Texts are single-byte, NUL-terminated, in the system code page (UTF-8 on
// Linux) and are never re-encoded on the way through.
//
// How the layer fails: a function declared here fails as the Windows
// function of its name does, by its return value (FALSE,
// INVALID_HANDLE_VALUE, HFILE_ERROR, INVALID_FILE_ATTRIBUTES, 0), and never
// throws. The layer's own services answer nullopt for what is not there
// (a drive's folder, a file's facts); a folder of the one-pass walk keeps
// the system's error code beside its words (WalkFolder::Error, Problem).
// Only the run time's collection throws (rt::CollectionError), for a
// position or key that is not there and for a key taken on Add; a caller
// to whom a taken key is no error uses TryAdd.
#pragma once

#include <cstddef>
#include <cstdint>

namespace api {

using BOOL = std::int32_t;
using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using BYTE = std::uint8_t;
using HANDLE = std::intptr_t;  // search handles and open-file handles
using HFILE = std::int32_t;    // what OpenFile returns

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
inline constexpr HANDLE INVALID_HANDLE_VALUE = -1;
inline constexpr HFILE HFILE_ERROR = -1;

// ---- File attributes -------------------------------------------------------
inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x2;
inline constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x4;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD FILE_ATTRIBUTE_REPARSE_POINT = 0x400;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

// ---- Times -------------------------------------------------------------------
// 100-nanosecond intervals since 1601-01-01 00:00 UTC, low half first.
struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
static_assert(sizeof(FILETIME) == 8);

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
static_assert(sizeof(SYSTEMTIME) == 16);

BOOL FileTimeToSystemTime(const FILETIME* lpFileTime, SYSTEMTIME* lpSystemTime);

// ---- Directory enumeration -------------------------------------------------
// The single-byte find record, with a name field wider than the system's own
// 260 characters so that every name fits whole: 255 elements of up to three
// bytes each (a UTF-8 character of a name, or the stand-in for a Linux "\").
struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    char cFileName[768];
    char cAlternateFileName[14];
    char padding[2];
};
static_assert(offsetof(WIN32_FIND_DATAA, ftCreationTime) == 4);
static_assert(offsetof(WIN32_FIND_DATAA, ftLastAccessTime) == 12);
static_assert(offsetof(WIN32_FIND_DATAA, ftLastWriteTime) == 20);
static_assert(offsetof(WIN32_FIND_DATAA, nFileSizeHigh) == 28);
static_assert(offsetof(WIN32_FIND_DATAA, nFileSizeLow) == 32);
static_assert(offsetof(WIN32_FIND_DATAA, dwReserved0) == 36);
static_assert(offsetof(WIN32_FIND_DATAA, dwReserved1) == 40);
static_assert(offsetof(WIN32_FIND_DATAA, cFileName) == 44);
static_assert(offsetof(WIN32_FIND_DATAA, cAlternateFileName) == 812);
static_assert(sizeof(WIN32_FIND_DATAA) == 828);
static_assert(sizeof(WIN32_FIND_DATAA::cFileName) > 255 * 3);

// Returns a search handle (> 0) and the first entry, or INVALID_HANDLE_VALUE.
HANDLE FindFirstFileA(const char* lpFileName, WIN32_FIND_DATAA* lpFindFileData);
// Non-zero when it filled the record with another entry.
BOOL FindNextFileA(HANDLE hFindFile, WIN32_FIND_DATAA* lpFindFileData);
BOOL FindClose(HANDLE hFindFile);

// ---- Opening files -----------------------------------------------------------
inline constexpr std::uint32_t OF_READ = 0;

// The system's 136-byte open-file record, followed by two bytes it never
// writes: 138 bytes in all.
struct OFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    WORD nErrCode;
    WORD Reserved1;
    WORD Reserved2;
    char szPathName[128];
    BYTE tail[2];
};
static_assert(offsetof(OFSTRUCT, fFixedDisk) == 1);
static_assert(sizeof(OFSTRUCT) == 138);

// Opens for reading; returns a handle or HFILE_ERROR. No 128-character limit.
HFILE OpenFile(const char* lpFileName, OFSTRUCT* lpReOpenBuff, std::uint32_t uStyle);
// Closes what OpenFile returned; ignores HFILE_ERROR.
BOOL CloseHandle(HANDLE hObject);

struct BY_HANDLE_FILE_INFORMATION {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD dwVolumeSerialNumber;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD nNumberOfLinks;
    DWORD nFileIndexHigh;
    DWORD nFileIndexLow;
};
static_assert(sizeof(BY_HANDLE_FILE_INFORMATION) == 52);

BOOL GetFileInformationByHandle(HANDLE hFile, BY_HANDLE_FILE_INFORMATION* lpFileInformation);

// ---- Names and attributes ----------------------------------------------------
DWORD GetShortPathNameA(const char* lpszLongPath, char* lpszShortPath, DWORD cchBuffer);
// lz32: the name a file had before LZ compression; 1 when written, -1 for a
// missing file. The system's own function takes no buffer size; ours does,
// and writes nothing when the name does not fit.
std::int32_t GetExpandedNameA(const char* lpszSource, char* lpszBuffer, DWORD cchBuffer);
DWORD GetFileAttributesA(const char* lpFileName);
BOOL SetFileAttributesA(const char* lpFileName, DWORD dwFileAttributes);

// ---- Volumes and drives ------------------------------------------------------
inline constexpr std::uint32_t DRIVE_UNKNOWN = 0;
inline constexpr std::uint32_t DRIVE_NO_ROOT_DIR = 1;
inline constexpr std::uint32_t DRIVE_REMOVABLE = 2;
inline constexpr std::uint32_t DRIVE_FIXED = 3;
inline constexpr std::uint32_t DRIVE_REMOTE = 4;
inline constexpr std::uint32_t DRIVE_CDROM = 5;
inline constexpr std::uint32_t DRIVE_RAMDISK = 6;

inline constexpr DWORD FILE_CASE_SENSITIVE_SEARCH = 0x1;
inline constexpr DWORD FILE_CASE_PRESERVED_NAMES = 0x2;
inline constexpr DWORD FILE_UNICODE_ON_DISK = 0x4;
inline constexpr DWORD FILE_READ_ONLY_VOLUME = 0x80000;

// A null root means the drive of the current directory.
std::uint32_t GetDriveTypeA(const char* lpRootPathName);
BOOL GetVolumeInformationA(const char* lpRootPathName, char* lpVolumeNameBuffer,
                           DWORD nVolumeNameSize, DWORD* lpVolumeSerialNumber,
                           DWORD* lpMaximumComponentLength, DWORD* lpFileSystemFlags,
                           char* lpFileSystemNameBuffer, DWORD nFileSystemNameSize);

// ---- Shell path utilities ------------------------------------------------------
// Shortens the text in place to its root; changes it even when it returns FALSE.
BOOL PathStripToRootA(char* pszPath);
// 0 to 25 for "A:" to "Z:" in either case, else -1.
int PathGetDriveNumberA(const char* pszPath);
BOOL PathIsUNCA(const char* pszPath);
BOOL PathIsUNCServerA(const char* pszPath);
BOOL PathIsUNCServerShareA(const char* pszPath);
BOOL PathIsNetworkPathA(const char* pszPath);

// ---- Drawing -----------------------------------------------------------------
struct RECT {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};
static_assert(sizeof(RECT) == 16);

// DrawEdge (drawn with Qt, so declared in controls/DrawEdge.h): which rings
// to draw (outer, inner; raised or sunken) ...
inline constexpr std::uint32_t BDR_RAISEDOUTER = 0x1;
inline constexpr std::uint32_t BDR_SUNKENOUTER = 0x2;
inline constexpr std::uint32_t BDR_RAISEDINNER = 0x4;
inline constexpr std::uint32_t BDR_SUNKENINNER = 0x8;
inline constexpr std::uint32_t EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr std::uint32_t EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr std::uint32_t EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
inline constexpr std::uint32_t EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;

// ... and on which sides, how (the BF_ flags).
inline constexpr std::uint32_t BF_LEFT = 0x1;
inline constexpr std::uint32_t BF_TOP = 0x2;
inline constexpr std::uint32_t BF_RIGHT = 0x4;
inline constexpr std::uint32_t BF_BOTTOM = 0x8;
inline constexpr std::uint32_t BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
inline constexpr std::uint32_t BF_DIAGONAL = 0x10;
inline constexpr std::uint32_t BF_MIDDLE = 0x800;
inline constexpr std::uint32_t BF_SOFT = 0x1000;
inline constexpr std::uint32_t BF_ADJUST = 0x2000;
inline constexpr std::uint32_t BF_FLAT = 0x4000;
inline constexpr std::uint32_t BF_MONO = 0x8000;

}  // namespace api
