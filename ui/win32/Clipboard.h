// Texts and file lists as the system hands them between programs: global
// memory blocks of CF_UNICODETEXT (UTF-16, NUL-terminated) and CF_HDROP (a
// DROPFILES header, then the full paths in UTF-16, each NUL-terminated,
// and one more NUL), for the clipboard and for drags alike.
#pragma once

#include "platform/win32/System.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ui::win32 {

// Global memory the receiver owns once handed over; null when the system
// had none to give.
HGLOBAL UnicodeTextBlock(const std::string& utf8);
HGLOBAL FileListBlock(const std::vector<std::string>& paths);

// Another program may hold the clipboard open for a moment ("OpenClipboard
// fails if another window has the clipboard open"): it is asked this many
// times, with a pause of this many milliseconds between, before a copy
// gives up (about 200 ms in all).
inline constexpr int kClipboardTries = 10;
inline constexpr DWORD kClipboardPauseMs = 20;
void PauseForClipboard();

enum class ClipboardResult { kPut, kHeld, kRefused };

// Empties the clipboard and puts these blocks on it, owned by `owner`; the
// system owns the blocks from then on, and frees them itself if this fails.
// kHeld when another window kept the clipboard open through every try,
// kRefused when it took some block not.
ClipboardResult PutOnClipboard(HWND owner, const std::vector<std::pair<UINT, HGLOBAL>>& blocks,
                               const std::function<void()>& pause = PauseForClipboard);

// The full paths a CF_HDROP block names, in UTF-8.
std::vector<std::string> FilesOfBlock(HGLOBAL block);

}  // namespace ui::win32
