// Where the tests of the two backends expect different answers, all in one
// place: the POSIX layer's own choices for Linux, and what Wine (which runs
// the Windows tests here) does unlike documented Windows behaviour. Tests
// expect Windows' answers; they skip, never copy, a Wine deviation.
#pragma once

namespace testsupport {

#ifdef _WIN32
inline constexpr bool kPosixLayer = false;
#else
inline constexpr bool kPosixLayer = true;
#endif

// True when the Windows programs run under Wine.
bool UnderWine();

// Wine 8 answers FALSE for PathIsUNCServerA("\\server"), which Windows
// documents as a server path.
inline bool WineMissesUncServer() { return UnderWine(); }

}  // namespace testsupport
