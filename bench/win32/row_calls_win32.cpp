// One of the file object's queries that a grid row makes, asked again and
// again of one file, so that a trace of the Wine server (WINEDEBUG=+server)
// can be split by query: bench/wine_requests.sh.
//
//   row_calls_win32 QUERY FILE TIMES
//
// QUERY is size, modified, created, open (OpenFile and CloseHandle alone),
// info (OpenFile, GetFileInformationByHandle, CloseHandle), short (the short
// name) or none (the program's own start and end).
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "fileclasses/clsFile.h"
#include "fsutil/ts.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s QUERY FILE TIMES\n", argv[0]);
        return 2;
    }
    const clsFile file(argv[2]);
    const std::map<std::string, std::function<void()>> queries = {
        {"size", [&] { (void)file.lSize(); }},
        {"modified", [&] { (void)file.dLastModified(); }},
        {"created", [&] { (void)file.dCreated(); }},
        {"open", [&] { (void)ts::GetOpenFileInfo(file.sFilename()); }},
        {"info", [&] { (void)ts::GetFileInfo(file.sFilename()); }},
        {"short", [&] { (void)file.sShortName(); }},
        {"none", [] {}},
    };
    const auto query = queries.find(argv[1]);
    if (query == queries.end()) {
        std::fprintf(stderr, "unknown query %s\n", argv[1]);
        return 2;
    }
    const long times = std::strtol(argv[3], nullptr, 10);
    for (long i = 0; i < times; ++i) query->second();
    return 0;
}
