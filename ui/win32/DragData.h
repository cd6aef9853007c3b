// What a drag of the grid's rows carries: an OLE data object offering the
// files as CF_HDROP and their paths as CF_UNICODETEXT, and the drop source
// that ends the drag when the button that began it is let go and cancels
// it on Escape.
#pragma once

#include "platform/win32/System.h"

#include <ole2.h>

#include <atomic>
#include <string>
#include <vector>

namespace ui::win32 {

// Made with one reference, for the caller to Release.
class FileDataObject : public IDataObject {
public:
    FileDataObject(std::vector<std::string> paths, std::string text);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override;
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override;
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    virtual ~FileDataObject() = default;

    std::atomic<ULONG> references_{1};
    std::vector<std::string> paths_;
    std::string text_;
};

class DropSource : public IDropSource {
public:
    // The mouse button that began the drag: MK_LBUTTON or MK_RBUTTON.
    explicit DropSource(DWORD button) : button_(button) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

private:
    virtual ~DropSource() = default;

    DWORD button_;
    std::atomic<ULONG> references_{1};
};

}  // namespace ui::win32
