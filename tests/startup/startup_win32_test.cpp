// Start-up over the system's controls: "-st" alone starts the window
// minimised, after a layout pass at its normal size; every program with a
// window carries the window program's manifest.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/win32/mdlMain.h"
#include "ui/win32/frmTestFileSearch.h"

namespace {

void Pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

std::string Caption(HWND window) {
    char text[64] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

TEST(Win32Start, MinimisedOnlyForTheExactArgumentText) {
    for (const std::string arguments : {"-st", "", "-ST", "-st x", " -st"}) {
        SCOPED_TRACE("[" + arguments + "]");
        frmTestFileSearch window;
        mdlMain::ShowSearchWindow(window.hWnd(), arguments);
        Pump();
        EXPECT_EQ(IsIconic(window.hWnd()) != 0, arguments == "-st");
        EXPECT_TRUE(IsWindowVisible(window.hWnd()));
        EXPECT_EQ(Caption(window.hWnd()), "Tarnwick");
        ShowWindow(window.hWnd(), SW_RESTORE);
        Pump();
        RECT grid;
        GetClientRect(window.listFiles().hWnd(), &grid);
        EXPECT_GT(grid.bottom, 0);  // laid out again at the normal size
    }
}

// The manifests a program file carries, as text.
std::vector<std::string> Manifests(const std::filesystem::path& program) {
    std::vector<std::string> texts;
    HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) return texts;
    const auto collect = [](HMODULE from, LPCWSTR type, LPWSTR name, LONG_PTR out) -> BOOL {
        HRSRC found = FindResourceW(from, name, type);
        const char* data = static_cast<const char*>(LockResource(LoadResource(from, found)));
        reinterpret_cast<std::vector<std::string>*>(out)->emplace_back(data, SizeofResource(from, found));
        return 1;  // on to the next
    };
    EnumResourceNamesW(module, MAKEINTRESOURCEW(24), collect, reinterpret_cast<LONG_PTR>(&texts));
    FreeLibrary(module);
    return texts;
}

// One manifest, the window program's, in every program with a window, this
// test included: a second (the UTF-8 one other programs link in) would leave
// which of them the system reads to chance.
TEST(Win32Start, EveryProgramWithAWindowCarriesTheWindowManifest) {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::filesystem::path here(self);
    for (const std::filesystem::path& program :
         {here, here.parent_path() / "tarnwick.exe", here.parent_path() / "frame_demo.exe"}) {
        SCOPED_TRACE(program.filename().string());
        const auto manifests = Manifests(program);
        ASSERT_EQ(manifests.size(), 1U);
        for (const char* part : {R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
                                 R"(processorArchitecture="amd64")", ">UTF-8</activeCodePage>",
                                 ">PerMonitorV2, PerMonitor</dpiAwareness>",
                                 R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)",
                                 R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)"}) {
            EXPECT_NE(manifests[0].find(part), std::string::npos) << part;
        }
    }
}

// What the manifest makes of this very process, as of the program: UTF-8
// as its code page (Wine honours it; the common-controls version it reports
// does not follow the manifest, so that is left to the text above).
TEST(Win32Start, TheManifestTakesEffect) { EXPECT_EQ(GetACP(), static_cast<UINT>(CP_UTF8)); }

}  // namespace
