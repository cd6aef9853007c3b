// The --help text: one text for both systems, with the paths, quoting and
// shells of each where they differ.
#include "cli/Options.h"

namespace cli {

namespace {

struct SystemWords {
    const char* folders;   // the paragraph on FOLDER and PATTERN
    const char* subfolder; // a pattern in a subfolder
    const char* forNull;   // what reads -0's output
    const char* examples;
    const char* linkViews;  // links never entered, after the rules of -L
};

constexpr SystemWords kLinux = {
    R"(FOLDER is a path such as /home/me/Music, Music (relative to the current
folder) or Z:\home\me (Z: is /); it may not be empty. PATTERN uses *
(any run of characters) and ? (one character) and ignores letter case:
'*.mp3' also finds SONG.MP3. Quote it, so that the shell leaves it alone.
Only / separates folders in a PATTERN; a \ is part of a name, as in any
Linux path. FOLDER may be a file:// address too (file:///home/me/Music).
)",
    "cache/*.txt",
    "(for xargs -0)",
    R"(Examples:
  # every mp3 below ~/Music, as a spreadsheet
  tarnwick-find -r --format csv ~/Music '*.mp3' > music.csv

  # remove the *.tmp files below /tmp/build, whatever their names hold
  tarnwick-find -r -0 /tmp/build '*.tmp' | xargs -0 -r rm --

  # music of two kinds, without the .git and node_modules folders
  tarnwick-find -r --exclude .git --exclude node_modules ~ '*.mp3' '*.flac'

  # files larger than 100 MiB, changed in the last week
  tarnwick-find -r --size +100M --newer 7d ~

  # files created before June 2024
  tarnwick-find -r --created-older 2024-06-01 ~/Documents
)",
    ",\nand no link on the kernel's own views (/proc, /sys) is entered"};

constexpr SystemWords kWindows = {
    R"(FOLDER is a path such as C:\Users\me\Music, Music (relative to the
current folder) or \\server\share\music; it may not be empty. PATTERN uses
* (any run of characters) and ? (one character) and ignores letter case:
"*.mp3" also finds SONG.MP3. Put it in double quotes when it holds blanks.
FOLDER may be a file:// address too (file:///C:/Users/me/Music).
)",
    R"(cache\*.txt)",
    "(for programs that read such lists)",
    R"(Examples:
  every mp3 below C:\Users\me\Music, as a spreadsheet (cmd):
    tarnwick-find -r --format csv C:\Users\me\Music "*.mp3" > music.csv

  remove the *.tmp files below C:\build, whatever their names hold (PowerShell):
    [Console]::OutputEncoding = [Text.UTF8Encoding]::new()
    tarnwick-find -r --format json C:\build "*.tmp" |
      ForEach-Object { $f = $_ | ConvertFrom-Json; Remove-Item -LiteralPath ($f.folder + $f.name) }

  music of two kinds, without the .git and node_modules folders:
    tarnwick-find -r --exclude .git --exclude node_modules C:\Users\me "*.mp3" "*.flac"

  files larger than 100 MiB, changed in the last week:
    tarnwick-find -r --size +100M --newer 7d C:\Users\me

  files created before June 2024:
    tarnwick-find -r --created-older 2024-06-01 C:\Users\me\Documents
)",
    ""};

std::string Text(const SystemWords& words) {
    return std::string(R"(Usage: tarnwick-find [OPTIONS] FOLDER [PATTERN...]

Lists the files in FOLDER whose names match any PATTERN (default *), one row
per file: name, folder, size in bytes, last modified, created. The folder
begins with FOLDER as given, so a relative FOLDER gives relative paths. Dates
are ISO 8601 in UTC. Subfolders come before a folder's own files. Rows are
written as they are found, each file once. Where nothing can be learnt about
a file (it vanished, or it is a link to nothing), its size and dates are
empty (null in JSON); where the file system keeps no creation date (as for
many Linux files), that date alone is empty. On a terminal, control
characters and bytes that are not UTF-8 in names show as "?"; to a pipe or
a file, names go exactly as stored.

Linked folders (symbolic links to folders) are not entered and not listed,
so a search never leaves FOLDER. -L enters them with the window's rules: a
link that leads inside FOLDER is not entered (the search lists that folder
under its real path anyway, so each file is listed once), a folder outside
is entered once however many links lead to it)") + words.linkViews + R"(.
Links to files are listed like the files they lead to. A folder reached
through more than 32 links is listed under its real path instead, which
opens by its text.

)" + words.folders + "A PATTERN may name a subfolder of FOLDER (" + words.subfolder +
           R"(), never
anything outside it: a .. element, a root, a drive or a share in it is a
usage error, and so is an empty one. Several PATTERNs look in the same
subfolder.

Dots in a PATTERN follow the Windows rules: dots and blanks at its end are
dropped, so x. finds x and *. is *; dots and stars still left in it when a
name is used up match as nothing, so noext.* finds noext and *.* every
name. A name equal to the PATTERN byte for byte matches as well, so a file
named x. is found by x. (a Linux name may end in a dot). A PATTERN without
* or ? finds at most one file in a folder: the name as typed, else the one
in the PATTERN's letter case, else the first that matches.

Options:
  -r, --recursive       search the subfolders too
  -L, --follow          enter linked folders too (see above)
      --exclude NAME    do not enter subfolders whose names match NAME, a
                          pattern (may be given more than once); they are
                          not read at all. Files of FOLDER itself are always
                          searched. NAME is matched against names as stored:
                          * and ? as in PATTERN, letter case ignored, dots
                          as plain characters (dot. skips only a folder
                          named dot., *.* only names holding a dot)
      --size SIZE       only files of that size (see Filters)
      --newer WHEN      only files last modified at WHEN or later
      --older WHEN      only files last modified before WHEN
      --created-newer WHEN  only files created at WHEN or later
      --created-older WHEN  only files created before WHEN
      --format FORMAT   tsv (default): tab-separated, names exactly as stored;
                        csv: RFC 4180 quoting, UTF-8, CRLF, a header line;
                        json: JSON Lines, one object per file, with "size" a
                          number; a name that is not valid UTF-8 shows U+FFFD
                          in "name"/"folder" and its exact bytes in base64 in
                          "name_base64"/"folder_base64"
      --header          start TSV output with a header line
  -q, --quiet           say nothing about subfolders that cannot be read
                          (the exit status still tells)
  -0, --null            print only each file's path (its folder as the
                          rows show it, then its name), ended by NUL
                          )" + words.forNull + R"(; names exactly as stored
  -h, --help            show this help and exit
      --version         show the version and exit

Filters: A file is listed only when it passes every filter given. SIZE is
[+-]N[k|M|G]: +N more than N, -N less than N, N exactly N; k, M and G are
1024, 1024^2 and 1024^3 bytes. Sizes are compared in bytes as the row shows
them, never rounded up to whole units: -1k finds files of 0 to 1023 bytes.
WHEN is a date, 2024-06-01 or 2024-06-01T12:00Z (UTC unless it ends in an
offset such as +02:00), or a time back from now: N and one of s, m, h, d, w
(seconds, minutes, hours, days, weeks), as in 7d or 12h. Dates are
compared in whole seconds as the rows show them. A file with no creation
date (an empty created column) is never matched by --created-newer or
--created-older, and one about which nothing can be learnt passes no filter.

A folder that cannot be read (no permission, vanished, I/O error) is
reported on standard error as "tarnwick-find: cannot read FOLDER: REASON"
and the search goes on. A summary goes to standard error at the end:
"Found N files in S second(s)." ("Found 1 file" for one). When standard
error is a terminal but the listing goes elsewhere and the search takes
more than half a second, a progress line shows the files found so far and
where the last one was found; it is erased at the end.

Exit status: 0 when every folder was searched (also when nothing was found);
1 when FOLDER or the subfolder a PATTERN names does not exist, is not a
folder or cannot be read, when any subfolder could not be read, or when the
output could not be written (the search stops at the first failed write); 2
for a usage error. On Linux, output to a pipe whose reader has gone (head
has read enough) ends the program at once by SIGPIPE, like find, and the
shell shows status 141; on Windows that write fails, with status 1.

)" + words.examples;
}

}  // namespace

std::string HelpText(HelpSystem system) { return Text(system == HelpSystem::Windows ? kWindows : kLinux); }

std::string HelpText() {
#ifdef _WIN32
    return HelpText(HelpSystem::Windows);
#else
    return HelpText(HelpSystem::Linux);
#endif
}

}  // namespace cli
