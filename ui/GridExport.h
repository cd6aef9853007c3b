// What leaves the grid for other programs: full host paths one a line, a
// tab-separated table, and a text/uri-list of file URLs. No toolkit here:
// every text is bytes, so the exact bytes of a name survive into the URLs.
// Each front end hands these texts to its own clipboard and drags.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/DateValue.h"

namespace ui {

// One file as it leaves the grid.
struct ExportRow {
    std::string hostPath;  // full, as the host writes it
    std::int64_t size = 0;
    rt::Date modified = 0;
    rt::Date created = 0;
    std::string name = {};  // the Windows text it was found by
};

// Lines of text for other programs end as the host's text does: CR LF on
// Windows (its clipboard's text formats), LF elsewhere.
#ifdef _WIN32
inline constexpr std::string_view kHostLineEnd = "\r\n";
#else
inline constexpr std::string_view kHostLineEnd = "\n";
#endif

// The host path of a Windows name as the user reads it (DisplayPath), made
// absolute against the current folder; the text itself when it lies on no
// mapped drive or share. The grid shows what this gives, and copies it.
std::string HostPathOf(const std::string& windowsName);

// The host folder holding a host path, with its final separator.
std::string_view HostFolderOf(std::string_view hostPath);

// "file://" and the path with every byte but A-Z a-z 0-9 - . _ ~ / written
// as %XX, so any name, valid UTF-8 or not, goes out exactly.
std::string FileUrl(std::string_view hostPath);

// text/uri-list: one file URL a line, each ended by CR LF.
std::string UriList(const std::vector<ExportRow>& rows);

// x-special/gnome-copied-files, the form GNOME's file manager and its
// relatives paste files from: "copy", then one file URL a line, each line
// after a "\n".
std::string CopiedFilesList(const std::vector<ExportRow>& rows);

// The host paths, one a line, with no line end after the last: a single
// path pasted into a terminal must not run its command.
std::string PathLines(const std::vector<ExportRow>& rows, std::string_view lineEnd = "\n");

// A header line of the given column titles, then per row name, folder,
// size and both dates (ISO 8601, UTC), separated by tabs, each line ended
// by lineEnd. A field that holds a tab, a line break or a quote is quoted,
// its quotes doubled, as spreadsheets read pasted text.
std::string TableText(const std::vector<std::string>& headers, const std::vector<ExportRow>& rows,
                      std::string_view lineEnd = "\n");

}  // namespace ui
