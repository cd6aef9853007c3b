#include "ui/win32/CodePage.h"

namespace ui::win32 {

std::string CodePageNotice(UINT activeCodePage) {
    if (activeCodePage == CP_UTF8) return {};
    return "This Windows uses code page " + std::to_string(activeCodePage) +
           ", not UTF-8 (Windows 10 version 1903 or later needed): names with characters outside it cannot be "
           "searched for or shown.";
}

}  // namespace ui::win32
