// The program's manifest asks for UTF-8 as its code page; Windows before
// version 1903 of Windows 10 ignores that and keeps the system's own, in
// which names with other characters cannot be typed, found or shown. The
// window says so once at start-up rather than show mangled names unasked.
#pragma once

#include "platform/win32/System.h"

#include <string>

namespace ui::win32 {

// What the status line says for the active code page; empty for UTF-8.
std::string CodePageNotice(UINT activeCodePage);

}  // namespace ui::win32
