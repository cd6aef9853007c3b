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

// Windows gives long names an 8.3 alias and matches patterns against it too
// ("*.mp3" finds "song.mp3x"); Linux names have no alias.
inline constexpr bool kShortNameAliases = !kPosixLayer;

// The POSIX layer shows names beginning with "." as hidden, as Linux
// programs hide them; Windows goes by the attribute alone.
inline constexpr bool kDotNamesHidden = kPosixLayer;

// True when the Windows programs run under Wine.
bool UnderWine();

// Wine 8 answers FALSE for PathIsUNCServerA("\\server"), which Windows
// documents as a server path.
inline bool WineMissesUncServer() { return UnderWine(); }

// Wine 8 marks names beginning with "." hidden (its ShowDotFiles setting);
// Windows goes by the attribute alone.
inline bool WineHidesDotNames() { return UnderWine(); }

}  // namespace testsupport
