#include "ui/win32/Clipboard.h"

#include <shellapi.h>
#include <shlobj.h>

#include <cstring>

#include "platform/win32/LongPath.h"

namespace ui::win32 {

namespace {

HGLOBAL BlockOf(const void* header, std::size_t headerSize, const std::wstring& text) {
    const std::size_t textSize = text.size() * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, headerSize + textSize);
    if (block == nullptr) return nullptr;
    auto* bytes = static_cast<char*>(GlobalLock(block));
    if (headerSize > 0) std::memcpy(bytes, header, headerSize);
    std::memcpy(bytes + headerSize, text.data(), textSize);
    GlobalUnlock(block);
    return block;
}

}  // namespace

HGLOBAL UnicodeTextBlock(const std::string& utf8) {
    return BlockOf(nullptr, 0, platform::win32::Widen(utf8) + L'\0');
}

// The paths follow the header at once, in UTF-16 (fWide); a pair of NULs ends them.
HGLOBAL FileListBlock(const std::vector<std::string>& paths) {
    std::wstring list;
    for (const std::string& path : paths) list += platform::win32::Widen(path) + L'\0';
    list += L'\0';
    DROPFILES header{};
    header.pFiles = sizeof header;
    header.fWide = api::TRUE;
    return BlockOf(&header, sizeof header, list);
}

void PauseForClipboard() { Sleep(kClipboardPauseMs); }

ClipboardResult PutOnClipboard(HWND owner, const std::vector<std::pair<UINT, HGLOBAL>>& blocks,
                               const std::function<void()>& pause) {
    bool open = OpenClipboard(owner) != 0;
    for (int tried = 1; !open && tried < kClipboardTries; ++tried) {
        pause();
        open = OpenClipboard(owner) != 0;
    }
    if (!open) {
        for (const auto& [format, block] : blocks) GlobalFree(block);
        return ClipboardResult::kHeld;
    }
    EmptyClipboard();
    bool all = true;
    for (const auto& [format, block] : blocks) {
        if (SetClipboardData(format, block) != nullptr) continue;
        GlobalFree(block);
        all = false;
    }
    CloseClipboard();
    return all ? ClipboardResult::kPut : ClipboardResult::kRefused;
}

std::vector<std::string> FilesOfBlock(HGLOBAL block) {
    std::vector<std::string> files;
    auto* drop = static_cast<HDROP>(block);
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
        path.resize(DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
        files.push_back(platform::win32::Narrow(path));
    }
    return files;
}

}  // namespace ui::win32
