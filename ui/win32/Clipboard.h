// Texts and file lists as the system hands them between programs: global
// memory blocks of CF_UNICODETEXT (UTF-16, NUL-terminated) and CF_HDROP (a
// DROPFILES header, then the full paths in UTF-16, each NUL-terminated,
// and one more NUL), for the clipboard and for drags alike.
#pragma once

#include "platform/win32/System.h"

#include <string>
#include <utility>
#include <vector>

namespace ui::win32 {

// Global memory the receiver owns once handed over; null when the system
// had none to give.
HGLOBAL UnicodeTextBlock(const std::string& utf8);
HGLOBAL FileListBlock(const std::vector<std::string>& paths);

// Empties the clipboard and puts these blocks on it, owned by `owner`; the
// system owns the blocks from then on, and frees them itself if this fails.
bool PutOnClipboard(HWND owner, const std::vector<std::pair<UINT, HGLOBAL>>& blocks);

// The full paths a CF_HDROP block names, in UTF-8.
std::vector<std::string> FilesOfBlock(HGLOBAL block);

}  // namespace ui::win32
