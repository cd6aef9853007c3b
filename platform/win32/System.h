// The one way to include the system's headers (windows.h and the backend's
// lzexpand.h and shlwapi.h) in a file that also sees our declarations
// (platform/mAPIConstants.h): the backend, the Win32 front ends of the
// window and the frame, their programs and their tests. Our declarations
// use the system's names for constants, which its headers define as macros:
// those macros go, and our constants (same values) stay. The front ends add
// the further system headers they need (commctrl.h, ole2.h) after this one.
// A file that never sees our declarations (the command line's console) may
// include windows.h itself.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <lzexpand.h>
#include <shlwapi.h>

#undef TRUE
#undef FALSE
#undef INVALID_HANDLE_VALUE
#undef HFILE_ERROR
#undef OF_READ
#undef FILE_ATTRIBUTE_READONLY
#undef FILE_ATTRIBUTE_HIDDEN
#undef FILE_ATTRIBUTE_SYSTEM
#undef FILE_ATTRIBUTE_DIRECTORY
#undef FILE_ATTRIBUTE_ARCHIVE
#undef FILE_ATTRIBUTE_NORMAL
#undef FILE_ATTRIBUTE_REPARSE_POINT
#undef INVALID_FILE_ATTRIBUTES
#undef DRIVE_UNKNOWN
#undef DRIVE_NO_ROOT_DIR
#undef DRIVE_REMOVABLE
#undef DRIVE_FIXED
#undef DRIVE_REMOTE
#undef DRIVE_CDROM
#undef DRIVE_RAMDISK
#undef FILE_CASE_SENSITIVE_SEARCH
#undef FILE_CASE_PRESERVED_NAMES
#undef FILE_UNICODE_ON_DISK
#undef FILE_READ_ONLY_VOLUME
#undef BDR_RAISEDOUTER
#undef BDR_SUNKENOUTER
#undef BDR_RAISEDINNER
#undef BDR_SUNKENINNER
#undef EDGE_RAISED
#undef EDGE_SUNKEN
#undef EDGE_ETCHED
#undef EDGE_BUMP
#undef BF_LEFT
#undef BF_TOP
#undef BF_RIGHT
#undef BF_BOTTOM
#undef BF_RECT
#undef BF_DIAGONAL
#undef BF_MIDDLE
#undef BF_SOFT
#undef BF_ADJUST
#undef BF_FLAT
#undef BF_MONO

#include "platform/mAPIConstants.h"
