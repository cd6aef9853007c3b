#include "ui/win32/DragData.h"

#include <shlobj.h>

#include <iterator>

#include "ui/win32/Clipboard.h"

namespace ui::win32 {

namespace {

const FORMATETC kFormats[] = {
    {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL},
    {CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL},
};

bool Offered(const FORMATETC& format) {
    if (format.dwAspect != DVASPECT_CONTENT || (format.tymed & TYMED_HGLOBAL) == 0) return false;
    return format.cfFormat == CF_HDROP || format.cfFormat == CF_UNICODETEXT;
}

template <typename Self, typename Interface>
HRESULT Query(Self* self, REFIID iid, const IID& own, void** object) {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, own)) {
        *object = static_cast<Interface*>(self);
        self->AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

}  // namespace

FileDataObject::FileDataObject(std::vector<std::string> paths, std::string text)
    : paths_(std::move(paths)), text_(std::move(text)) {}

HRESULT FileDataObject::QueryInterface(REFIID iid, void** object) {
    return Query<FileDataObject, IDataObject>(this, iid, IID_IDataObject, object);
}

ULONG FileDataObject::Release() {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

// A fresh block for every asker, which the asker frees (no release object).
HRESULT FileDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
    if (format == nullptr || medium == nullptr) return E_INVALIDARG;
    if (!Offered(*format)) return DV_E_FORMATETC;
    HGLOBAL block = format->cfFormat == CF_HDROP ? FileListBlock(paths_) : UnicodeTextBlock(text_);
    if (block == nullptr) return E_OUTOFMEMORY;
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = block;
    medium->pUnkForRelease = nullptr;
    return S_OK;
}

HRESULT FileDataObject::QueryGetData(FORMATETC* format) {
    if (format == nullptr) return E_INVALIDARG;
    return Offered(*format) ? S_OK : DV_E_FORMATETC;
}

HRESULT FileDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) {
    if (out != nullptr) out->ptd = nullptr;
    return E_NOTIMPL;
}

HRESULT FileDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) {
    if (direction != DATADIR_GET) return E_NOTIMPL;
    return SHCreateStdEnumFmtEtc(static_cast<UINT>(std::size(kFormats)), kFormats, formats);
}

HRESULT DropSource::QueryInterface(REFIID iid, void** object) {
    return Query<DropSource, IDropSource>(this, iid, IID_IDropSource, object);
}

ULONG DropSource::Release() {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

// Dropped when the button that started the drag is let go, whatever the
// other button does (IDropSource::QueryContinueDrag).
HRESULT DropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState) {
    if (escapePressed) return DRAGDROP_S_CANCEL;
    if ((keyState & button_) == 0) return DRAGDROP_S_DROP;
    return S_OK;
}

}  // namespace ui::win32
