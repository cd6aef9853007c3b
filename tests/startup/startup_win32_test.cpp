// Start-up over the system's controls: the window shows as its starter
// asked (nCmdShow), "-st" minimises it; every program with a window
// carries the window program's manifest.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/win32/mdlMain.h"
#include "platform/Process.h"
#include "tests/support/TempTree.h"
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

TEST(Win32Start, MinimisedOnlyForTheSwitch) {
    for (const std::string arguments : {"-st", "", "/st", "-st x", " -st"}) {
        SCOPED_TRACE("[" + arguments + "]");
        frmTestFileSearch window;
        mdlMain::ShowSearchWindow(window, mdlMain::ReadStartArguments(mdlMain::SplitCommandLine(arguments)));
        Pump();
        EXPECT_EQ(IsIconic(window.hWnd()) != 0, arguments.find("-st") != std::string::npos);
        EXPECT_TRUE(IsWindowVisible(window.hWnd()));
        EXPECT_EQ(Caption(window.hWnd()), "Tarnwick");
        ShowWindow(window.hWnd(), SW_RESTORE);
        Pump();
        RECT grid;
        GetClientRect(window.listFiles().hWnd(), &grid);
        EXPECT_GT(grid.bottom, 0);  // laid out again at the normal size
    }
}

// The first ShowWindow takes WinMain's nCmdShow (a shortcut set to
// "Minimised" or "Maximised"); -st minimises whatever it asked, so the
// window comes back as the shortcut said.
TEST(Win32Start, TheStartersShowCommandTogetherWithTheSwitch) {
    const struct {
        int show;
        const char* line;
        bool iconic, zoomedAfterRestore;
    } cases[] = {
        {SW_SHOWNORMAL, "", false, false},
        {SW_SHOWMINNOACTIVE, "", true, false},
        {SW_SHOWMINIMIZED, "", true, false},
        {SW_SHOWMAXIMIZED, "", false, true},
        {SW_SHOWMAXIMIZED, "-st", true, true},
        {SW_SHOWNORMAL, "-st", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.show) + " [" + c.line + "]");
        frmTestFileSearch window;
        mdlMain::ShowSearchWindow(window, mdlMain::ReadStartArguments(mdlMain::SplitCommandLine(c.line)), c.show);
        Pump();
        EXPECT_TRUE(IsWindowVisible(window.hWnd()));
        EXPECT_EQ(IsIconic(window.hWnd()) != 0, c.iconic);
        if (c.iconic) ShowWindow(window.hWnd(), SW_RESTORE);
        Pump();
        EXPECT_EQ(IsZoomed(window.hWnd()) != 0, c.zoomedAfterRestore);
    }
}

// The command line as Explorer gives it ("%V" quoted, a drive root with its
// "\"): the window opens on that folder and searches only when asked.
TEST(Win32Start, OpensOnTheQuotedFolderAndSearchesOnlyWhenAsked) {
    testsupport::TempTree tree{{"a.mp3", "b.txt", "S1/c.mp3"}};
    const std::string drive = tree.MapDrive('T');
    const struct {
        std::string line, folder, pattern, status;
        int rows;
    } cases[] = {
        {"\"T:\\\"", "T:\\", "*.mp3", "", 0},
        {"\"T:\\S1\\\" --search", "T:\\S1\\", "*.mp3", "Found 1 files in", 1},
        {"-st \"T:\\\" *.txt --search", "T:\\", "*.txt", "Found 1 files in", 1},
        {"T:\\gone", "T:\\gone", "*.mp3", "Cannot search T:\\gone: ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        frmTestFileSearch window;
        mdlMain::ShowSearchWindow(window, mdlMain::ReadStartArguments(mdlMain::SplitCommandLine(c.line)));
        Pump();
        EXPECT_EQ(window.txtPath().Text(), c.folder);
        EXPECT_EQ(window.txtFileSpec().Text(), c.pattern);
        EXPECT_TRUE(window.sbMain().SimpleText().starts_with(c.status)) << window.sbMain().SimpleText();
        EXPECT_EQ(window.listFiles().ListItems().Count(), c.rows);
    }
}

// The windows this thread has made and not yet destroyed (other test
// programs may show theirs meanwhile).
int WindowsOfThisThread() {
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND, LPARAM counted) -> BOOL {
            ++*reinterpret_cast<int*>(counted);
            return 1;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// With no console, the usage and a usage error go to a message box, and no
// window is made.
TEST(Win32Start, HelpAndUsageErrorsAreSaidAndShowNoWindow) {
    const struct {
        const char* line;
        int status;
        std::string says;
        bool error;
    } cases[] = {
        {"--help", 0, "Usage: tarnwick [-st] [-r] [--search] [--] [FOLDER [PATTERN]]\n", false},
        {"\"C:\\\" -h", 0, "Usage: tarnwick ", false},
        {"--bogus C:\\", 2, "tarnwick: unknown option '--bogus'\n\nUsage: tarnwick ", true},
        {"C:\\ *.mp3 third", 2, "tarnwick: one folder and one pattern at most: 'third' is a third\n\nUsage: ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::pair<std::string, bool>> said;
        const int status = mdlMain::Main(c.line, [&](const std::string& text, bool error) { said.emplace_back(text, error); });
        EXPECT_EQ(status, c.status);
        ASSERT_EQ(said.size(), 1U);
        EXPECT_TRUE(said[0].first.starts_with(c.says)) << said[0].first;
        EXPECT_EQ(said[0].second, c.error);
        EXPECT_EQ(WindowsOfThisThread(), 0);
    }
}

// -r, as the Explorer verb passes it, ticks Search In Subdirectories?.
TEST(Win32Start, RecursiveTicksTheBox) {
    for (const std::string line : {"-r \"C:\\\"", "\"C:\\\""}) {
        frmTestFileSearch window;
        mdlMain::ShowSearchWindow(window, mdlMain::ReadStartArguments(mdlMain::SplitCommandLine(line)));
        EXPECT_EQ(window.chkSubDirs().Value(), line.starts_with("-r")) << line;
    }
}

// Both programs begin with this: an empty card reader or DVD drive (the
// window's default folder is often one) fails quietly instead of raising
// a "no disk" dialog that blocks the program. What the process was started
// with stays.
TEST(Win32Start, AnEmptyDriveRaisesNoDialog) {
    const UINT before = GetErrorMode();
    for (const UINT started : {0u, static_cast<UINT>(SEM_NOGPFAULTERRORBOX)}) {
        SetErrorMode(started);
        platform::PrepareProcess();
        EXPECT_EQ(GetErrorMode(), started | SEM_FAILCRITICALERRORS) << started;
    }
    SetErrorMode(before);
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
